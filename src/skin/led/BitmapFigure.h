#pragma once
// A figure that draws a bitmap as a plain copy at its top-left corner.
#include "skin/led/Figure.h"
#include "ui/Bitmap.h"

namespace pontiro {

class BitmapFigure : public virtual Figure {
 public:
  const Bitmap* Picture() const { return m_picture; }
  void SetPicture(const Bitmap* picture) { m_picture = picture; }

 private:
  const Bitmap* m_picture = nullptr;
};

template <class Painter>
class TBitmapFigure : public BitmapFigure {
 public:
  explicit TBitmapFigure(Painter& painter) : m_painter(painter) {}
  void Draw() override {
    if (Picture()) m_painter.DrawBitmap(Left(), Top(), *Picture());
  }

 private:
  Painter& m_painter;
};

}  // namespace pontiro
