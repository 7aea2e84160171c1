#pragma once
// Draws the shapes and bitmaps of figures onto a layer: shapes filled, with their outline in
// the fill colour, as the system's shape drawing with a pen and a brush of one colour does.
#include <span>
#include <vector>

#include "skin/led/Shapes.h"
#include "ui/Bitmap.h"
#include "ui/Canvas.h"

namespace pontiro {

template <class Layer>
class SimplePainter {
 public:
  explicit SimplePainter(Layer& layer) : m_layer(layer) {}

  Layer& GetLayer() { return m_layer; }

  void FillPolygon(std::span<const Point> points, Color color) {
    Canvas canvas = m_layer.GetCanvas();
    canvas.FillPolygon(points, color);
    canvas.Polyline(points, color, true);
  }
  // Both corners inside.
  void FillRectangle(Point a, Point b, Color color) {
    const Point corners[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
    FillPolygon(corners, color);
  }
  void FillEllipse(Point a, Point b, Color color) {
    m_layer.GetCanvas().FillEllipse({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1},
                                     color);
  }
  // A rectangle whose corners are quarters of a `cornerW` x `cornerH` ellipse.
  void FillRoundRect(Point a, Point b, int cornerW, int cornerH, Color color) {
    const Rect box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1};
    const int rw = std::min(cornerW, box.Width()) / 2, rh = std::min(cornerH, box.Height()) / 2;
    Canvas canvas = m_layer.GetCanvas();
    canvas.FillRect({box.left + rw, box.top, box.right - rw, box.bottom}, color);
    canvas.FillRect({box.left, box.top + rh, box.right, box.bottom - rh}, color);
    for (const Point c : {Point{box.left, box.top}, Point{box.right - 2 * rw, box.top},
                          Point{box.left, box.bottom - 2 * rh}, Point{box.right - 2 * rw, box.bottom - 2 * rh}}) {
      canvas.FillEllipse({c.x, c.y, c.x + 2 * rw, c.y + 2 * rh}, color);
    }
  }
  // A plain copy of the whole bitmap with its top-left at (x, y).
  void DrawBitmap(int x, int y, const Bitmap& bitmap) { m_layer.GetCanvas().Draw(x, y, bitmap); }
  void Update() { m_layer.Update(); }

 private:
  Layer& m_layer;
};

}  // namespace pontiro
