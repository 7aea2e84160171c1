#pragma once
// Drawing targets of the LED library. A layer hands out a canvas to draw on, can be cleared to
// a colour and is told when a drawing is done so that it can show the result.
#include "ui/Bitmap.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/NullTextPainter.h"

namespace pontiro {

// Saves nothing: our canvases keep no selected objects that a drawing could leave behind.
struct NullSaver {
  explicit NullSaver(Canvas&) {}
};

// A child picture element used as the surface: the picture is what the parent paints.
class ImageLayer {
 public:
  explicit ImageLayer(Control* parent) : m_image(parent) {
    // The surface only shows; the pointer belongs to the control it stands for.
    m_image.SetPointerTransparent(true);
  }

  Image& Surface() { return m_image; }
  Canvas GetCanvas() { return Canvas(m_image.EditPicture(), m_noText); }
  void Clear(Color color) {
    Bitmap& picture = m_image.EditPicture();
    GetCanvas().FillRect({0, 0, picture.Width(), picture.Height()}, color);
  }
  // Moves and sizes the element and its picture; new pixels start in `fill`.
  void SetBounds(int left, int top, int width, int height, Color fill) {
    m_image.EditPicture().SetSize(width, height, PixelOf(fill));
    m_image.SetBounds(left, top, width, height);
  }
  void Update() { m_image.Repaint(); }

 private:
  Image m_image;
  NullTextPainter m_noText;
};

// A plain canvas on a bitmap; `Saver` keeps the canvas state over each drawing.
template <class Saver>
class CanvasLayer {
 public:
  explicit CanvasLayer(Bitmap& target) : m_target(target) {}

  Bitmap& Target() { return m_target; }
  Canvas GetCanvas() { return Canvas(m_target, m_noText); }
  void Clear(Color color) { GetCanvas().FillRect({0, 0, m_target.Width(), m_target.Height()}, color); }
  void Update() {}

 private:
  Bitmap& m_target;
  NullTextPainter m_noText;
};

}  // namespace pontiro
