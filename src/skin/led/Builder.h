#pragma once
// Builders make the cell for one format character in one display style; none for a character
// the style does not know.
#include <memory>

#include "skin/led/CompositeScalableLED.h"
#include "skin/led/ShapeLedFatory.h"
#include "skin/led/StateTables.h"

namespace pontiro {

class Builder {
 public:
  virtual ~Builder() = default;
  // The cell's natural box starts at (x, y); parts unlit in `dark`, lit in `light`.
  virtual std::unique_ptr<CompositeScalableLED> Build(char c, int x, int y, Color dark, Color light) = 0;
};

// The shape records of the rectangle seven-segment style: part count, cell box (left, top,
// width, height), then per part its shape type, point count and points.
struct CellRecord {
  const int* record;
  const LED_Director* director;
};
// The record for a format character; {nullptr, nullptr} for a character the style lacks.
CellRecord Rectangle7Record(char c);

template <class Painter>
class Builder_r7_s : public Builder {
 public:
  explicit Builder_r7_s(Painter& painter) : m_factory(painter) {}

  std::unique_ptr<CompositeScalableLED> Build(char c, int x, int y, Color dark, Color light) override {
    const CellRecord cell = Rectangle7Record(c);
    if (!cell.record) return nullptr;
    const int* p = cell.record;
    const int parts = *p++;
    const int left = *p++, top = *p++, width = *p++, height = *p++;
    auto led = std::make_unique<CompositeScalableLED>(*cell.director, x + left, y + top, width, height);
    for (int i = 0; i < parts; ++i) led->AddPart(m_factory.Make(p, dark, light));
    return led;
  }

 private:
  ShapeLedFatory<Painter> m_factory;
};

}  // namespace pontiro
