/*
 * Stores the picture and its drawing options, repainting on each change; Paint picks one of three
 * ways to draw.
 */
#include "ui/Image.h"

namespace pontiro {

void Image::SetPicture(const Bitmap& picture) {
  m_picture = picture;
  // An empty picture leaves the size alone, and the new size still passes through CanResize.
  if (m_autoSize && !picture.IsEmpty()) SetBounds(Left(), Top(), picture.Width(), picture.Height());
  Repaint();
}

void Image::SetStretch(bool stretch) {
  if (stretch == m_stretch) return;
  m_stretch = stretch;
  Repaint();
}

void Image::SetTransparent(bool transparent) {
  if (transparent == m_transparent) return;
  m_transparent = transparent;
  Repaint();
}

void Image::SetTransparentColor(Color color) {
  if (color == m_transparentColor) return;
  m_transparentColor = color;
  Repaint();
}

void Image::Paint(Canvas& canvas) {
  // Stretching wins over transparency: a stretched picture is drawn whole.
  if (m_transparent && !m_stretch) {
    canvas.DrawTransparent(0, 0, m_picture, m_transparentColor);
  } else if (m_stretch) {
    canvas.StretchDraw({0, 0, Width(), Height()}, m_picture);
  } else {
    canvas.Draw(0, 0, m_picture);
  }
}

}  // namespace pontiro
