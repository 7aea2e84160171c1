#pragma once
// Makes a SolidShapeLED from one part of a shape record: shape type (0 polygon, 1 rectangle,
// 2 ellipse, 3 round rectangle, 4 circle, 5 square), point count, then the points.
#include <memory>
#include <vector>

#include "skin/led/ShapeFigure.h"
#include "skin/led/SolidShapeLED.h"
#include "ui/Assertion.h"

namespace pontiro {

template <class Painter>
class ShapeLedFatory {
 public:
  explicit ShapeLedFatory(Painter& painter) : m_painter(painter) {}

  // Reads one part at `pointAry` and moves it past the part.
  std::unique_ptr<ScalableLED> Make(const int*& pointAry, Color dark, Color light) {
    KV_ASSERT(pointAry != NULL);
    const int type = *pointAry++;
    const int count = *pointAry++;
    std::vector<BasicPoint> points(count);
    for (BasicPoint& p : points) {
      p.x = *pointAry++;
      p.y = *pointAry++;
    }
    std::unique_ptr<BasicShape> shape;
    switch (type) {
      case 0: shape = std::make_unique<BasicPolygon>(std::move(points)); break;
      case 1: shape = std::make_unique<BasicRectangle>(points.at(0), points.at(1)); break;
      case 2: shape = std::make_unique<BasicEllipse>(points.at(0), points.at(1)); break;
      case 3: shape = std::make_unique<BasicRoundRect>(points.at(0), points.at(1), points.at(2)); break;
      case 4: shape = std::make_unique<BasicCircle>(points.at(0), points.at(1)); break;
      case 5: shape = std::make_unique<BasicSquare>(points.at(0), points.at(1)); break;
      default: KV_ASSERT(false);
    }
    using Fig = ShapeFigureAdapter<Painter>;
    return std::make_unique<SolidShapeLED<Fig>>(std::make_unique<Fig>(std::move(shape), m_painter), dark, light);
  }

 private:
  Painter& m_painter;
};

}  // namespace pontiro
