#pragma once
// An LED whose state picks one of its bitmaps, drawn as a plain copy at its top-left corner.
// It owns the bitmaps; each is its own object, so a listener can tell them apart.
#include <memory>
#include <vector>

#include "skin/led/BitmapFigure.h"
#include "skin/led/LED.h"
#include "ui/Assertion.h"
#include "ui/Bitmap.h"

namespace pontiro {

template <class Painter>
class TBitmapLED : public LED {
 public:
  TBitmapLED(Painter& painter, int stateCount) : m_figure(painter) {
    m_pBitmaps = std::make_unique<std::vector<std::unique_ptr<Bitmap>>>();
    for (int i = 0; i < stateCount; ++i) m_pBitmaps->push_back(std::make_unique<Bitmap>());
  }

  int StateCount() const override {
    KV_ASSERT(m_pBitmaps);
    return static_cast<int>(m_pBitmaps->size());
  }
  Bitmap& Picture(int index) {
    KV_ASSERT(m_pBitmaps);
    const std::vector<std::unique_ptr<Bitmap>>& m_bitmaps = *m_pBitmaps;
    KV_ASSERT(index >= 0);
    KV_ASSERT(index < (int) m_bitmaps.size());
    return *m_bitmaps[index];
  }
  void Draw() override {
    m_figure.Move(Left(), Top());
    m_figure.SetPicture(&Picture(State()));
    m_figure.Draw();
  }

 private:
  std::unique_ptr<std::vector<std::unique_ptr<Bitmap>>> m_pBitmaps;
  TBitmapFigure<Painter> m_figure;
};

}  // namespace pontiro
