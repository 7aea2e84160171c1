#pragma once
// The geometric shapes a shape figure draws, over integer points in the natural coordinates of
// the figure's composite. Every shape is given by its control points.
#include <algorithm>
#include <vector>

#include "ui/Assertion.h"
#include "ui/Geometry.h"

namespace pontiro {

using BasicPoint = Point;

enum class ShapeType { Polygon = 0, Rectangle = 1, Ellipse = 2, RoundRect = 3, Circle = 4, Square = 5 };

class BasicShape {
 public:
  virtual ~BasicShape() = default;
  virtual ShapeType Type() const = 0;
  int ControlPointCount() const { return static_cast<int>(m_points.size()); }
  BasicPoint ControlPoint(int index) const {
    KV_ASSERT(index < ControlPointCount());
    return m_points[index];
  }
  // The smallest box from the least to the greatest coordinates (width and height are the
  // differences, so a 1-pixel-high bar from y 2 to 3 is 1 high).
  Rect Bounds() const;

 protected:
  explicit BasicShape(std::vector<BasicPoint> points) : m_points(std::move(points)) {}

 private:
  std::vector<BasicPoint> m_points;
};

class BasicPolygon : public BasicShape {
 public:
  explicit BasicPolygon(std::vector<BasicPoint> points) : BasicShape(std::move(points)) {}
  ShapeType Type() const override { return ShapeType::Polygon; }
};

// Two corners, both inside.
class BasicRectangle : public BasicShape {
 public:
  BasicRectangle(BasicPoint a, BasicPoint b) : BasicShape({a, b}) {}
  ShapeType Type() const override { return ShapeType::Rectangle; }
};

// The ellipse inscribed in the box of two corners.
class BasicEllipse : public BasicShape {
 public:
  BasicEllipse(BasicPoint a, BasicPoint b) : BasicShape({a, b}) {}
  ShapeType Type() const override { return ShapeType::Ellipse; }
};

// Two corners and the corner ellipse's width and height as a third point.
class BasicRoundRect : public BasicShape {
 public:
  BasicRoundRect(BasicPoint a, BasicPoint b, BasicPoint corner) : BasicShape({a, b, corner}) {}
  ShapeType Type() const override { return ShapeType::RoundRect; }
};

// The circle inscribed in a square given by two corners (the first corner and the width).
class BasicCircle : public BasicShape {
 public:
  BasicCircle(BasicPoint a, BasicPoint b) : BasicShape({a, {b.x, a.y + (b.x - a.x)}}) {}
  ShapeType Type() const override { return ShapeType::Circle; }
};

// A square given by its first corner and the x of the opposite one.
class BasicSquare : public BasicShape {
 public:
  BasicSquare(BasicPoint a, BasicPoint b) : BasicShape({a, {b.x, a.y + (b.x - a.x)}}) {}
  ShapeType Type() const override { return ShapeType::Square; }
};

inline Rect BasicShape::Bounds() const {
  Rect r{m_points[0].x, m_points[0].y, m_points[0].x, m_points[0].y};
  // The round rectangle's third point is a size, not a corner.
  const size_t corners = Type() == ShapeType::RoundRect ? 2 : m_points.size();
  for (size_t i = 0; i < corners; ++i) {
    r.left = std::min(r.left, m_points[i].x);
    r.top = std::min(r.top, m_points[i].y);
    r.right = std::max(r.right, m_points[i].x);
    r.bottom = std::max(r.bottom, m_points[i].y);
  }
  return r;
}

}  // namespace pontiro
