/*
 * Shape figures pair one BasicShape with a fill colour and draw it through a painter held by
 * reference, so the painter must outlive every figure. The constructor uses the shape's bounding
 * box as both the natural box and the current box. Later moves and resizes change only the current
 * box, and MappedPoint maps each control point onto it when drawing. The typed figures below
 * differ only in the shape class they build.
 */
#pragma once
// A figure that draws one shape through a painter. The shape's points are in natural
// coordinates; drawing maps the shape's box onto the figure's box and the points proportionally
// (truncated), so at the natural size every point stays where it is.
#include <memory>
#include <vector>

#include "skin/led/Figure.h"
#include "skin/led/Shapes.h"
#include "ui/Color.h"

namespace pontiro {

class ShapeFigure : public ScalableFigure {
 public:
  const BasicShape& Shape() const { return *m_shape; }
  Color FillColor() const { return m_color; }
  void SetFillColor(Color color) { m_color = color; }
  // The shape's point mapped from the natural box onto the figure's box.
  BasicPoint MappedPoint(int index) const {
    const BasicPoint p = m_shape->ControlPoint(index);
    // Integer arithmetic, multiplying before dividing. A point at x 7 in a natural box starting at
    // x 2 and 10 wide, drawn into a box at x 0 and 20 wide, lands at 0 + 5 * 20 / 10 = 10;
    // products that do not divide evenly are truncated.
    return {Left() + (p.x - OriginalLeft()) * Width() / OriginalWidth(), Top() + (p.y - OriginalTop()) * Height() / OriginalHeight()};
  }

 protected:
  explicit ShapeFigure(std::unique_ptr<BasicShape> shape) : m_shape(std::move(shape)) {
    const Rect box = m_shape->Bounds();
    // The natural and current boxes start out equal, so an unscaled figure draws its points
    // unmoved.
    InitOriginal(box.left, box.top, box.Width(), box.Height());
    Move(box.left, box.top);
    Resize(box.Width(), box.Height());
  }

 private:
  std::unique_ptr<BasicShape> m_shape;
  // The fill colour is 0 until SetFillColor is called.
  Color m_color = 0;
};

// Draws its shape with `Painter`.
template <class Painter>
class ShapeFigureAdapter : public ShapeFigure {
 public:
  ShapeFigureAdapter(std::unique_ptr<BasicShape> shape, Painter& painter)
      : ShapeFigure(std::move(shape)), m_painter(painter) {}

  void Draw() override {
    const BasicShape& shape = Shape();
    switch (shape.Type()) {
      case ShapeType::Polygon: {
        // Every control point is mapped, so a polygon keeps its point count at any size.
        std::vector<Point> points(shape.ControlPointCount());
        for (int i = 0; i < shape.ControlPointCount(); ++i) points[i] = MappedPoint(i);
        m_painter.FillPolygon(points, FillColor());
        break;
      }
      case ShapeType::Rectangle:
      case ShapeType::Square:
        // Both take their two mapped corners; a square's second corner was already made square
        // when the shape was built.
        m_painter.FillRectangle(MappedPoint(0), MappedPoint(1), FillColor());
        break;
      case ShapeType::Ellipse:
      case ShapeType::Circle:
        m_painter.FillEllipse(MappedPoint(0), MappedPoint(1), FillColor());
        break;
      case ShapeType::RoundRect: {
        // The third point is a corner size, so it is scaled by the width and height ratios without
        // the box offset: a corner 4 wide at twice the natural width becomes 8.
        const BasicPoint corner = shape.ControlPoint(2);
        m_painter.FillRoundRect(MappedPoint(0), MappedPoint(1), corner.x * Width() / OriginalWidth(),
                                corner.y * Height() / OriginalHeight(), FillColor());
        break;
      }
    }
  }

 private:
  Painter& m_painter;
};

template <class Painter>
class PolygonFigure : public ShapeFigureAdapter<Painter> {
 public:
  PolygonFigure(std::vector<BasicPoint> points, Painter& painter)
      : ShapeFigureAdapter<Painter>(std::make_unique<BasicPolygon>(std::move(points)), painter) {}
};

template <class Painter>
class RectangleFigure : public ShapeFigureAdapter<Painter> {
 public:
  RectangleFigure(BasicPoint a, BasicPoint b, Painter& painter)
      : ShapeFigureAdapter<Painter>(std::make_unique<BasicRectangle>(a, b), painter) {}
};

template <class Painter>
class EllipseFigure : public ShapeFigureAdapter<Painter> {
 public:
  EllipseFigure(BasicPoint a, BasicPoint b, Painter& painter)
      : ShapeFigureAdapter<Painter>(std::make_unique<BasicEllipse>(a, b), painter) {}
};

template <class Painter>
class RoundRectFigure : public ShapeFigureAdapter<Painter> {
 public:
  RoundRectFigure(BasicPoint a, BasicPoint b, BasicPoint corner, Painter& painter)
      : ShapeFigureAdapter<Painter>(std::make_unique<BasicRoundRect>(a, b, corner), painter) {}
};

template <class Painter>
class CircleFigure : public ShapeFigureAdapter<Painter> {
 public:
  // Like BasicCircle, the second corner's y comes from the width, so only b.x matters.
  CircleFigure(BasicPoint a, BasicPoint b, Painter& painter)
      : ShapeFigureAdapter<Painter>(std::make_unique<BasicCircle>(a, b), painter) {}
};

template <class Painter>
class SquareFigure : public ShapeFigureAdapter<Painter> {
 public:
  SquareFigure(BasicPoint a, BasicPoint b, Painter& painter)
      : ShapeFigureAdapter<Painter>(std::make_unique<BasicSquare>(a, b), painter) {}
};

}  // namespace pontiro
