#pragma once
// A graphic control that shows a picture at its natural size or stretched to its box.
#include "ui/Bitmap.h"
#include "ui/Control.h"

namespace pontiro {

class Image : public Control {
 public:
  explicit Image(Control* parent) : Control(parent) {}

  bool IsWindowed() const override { return false; }
  const Bitmap& Picture() const { return m_picture; }
  // The picture to draw on in place; call Repaint when done.
  Bitmap& EditPicture() { return m_picture; }
  // A transparent image leaves the pixels of its transparent colour unpainted.
  bool Transparent() const { return m_transparent; }
  void SetTransparent(bool transparent);
  Color TransparentColor() const { return m_transparentColor; }
  void SetTransparentColor(Color color);
  // With AutoSize on, the control takes the picture's size.
  void SetPicture(const Bitmap& picture);
  bool Stretch() const { return m_stretch; }
  void SetStretch(bool stretch);
  void SetAutoSize(bool autoSize) { m_autoSize = autoSize; }
  void Paint(Canvas& canvas) override;

 private:
  Bitmap m_picture;
  bool m_stretch = false;
  bool m_autoSize = false;
  bool m_transparent = false;
  Color m_transparentColor = 0;
};

}  // namespace pontiro
