#pragma once
// The picture holder of a skinned control: its state pictures and the 24-bit surface that shows
// one of them. The surface is what the control paints, so ordinary repaints copy no picture.
#include <functional>
#include <memory>
#include <vector>

#include "ui/Bitmap.h"
#include "ui/Canvas.h"
#include "ui/Color.h"
#include "ui/NullTextPainter.h"

namespace pontiro {

class Control;

class TBmpLEDCtrl {
 public:
  // `repaint` is the host control's repaint of its window (the surface changed).
  TBmpLEDCtrl(Control& host, int stateCount, std::function<void()> repaint);

  int StateCount() const;
  int CurrentState() const { return m_state; }
  void Show(int state);
  void Refresh();
  void Resize(int width, int height);
  int Width() const { return Surface().Width(); }
  int Height() const { return Surface().Height(); }
  Bitmap& Picture(int index);
  const Bitmap& Picture(int index) const;
  void Assign(const Bitmap* bitmap, int index) { Picture(index).Assign(bitmap); }

  bool Transparent() const { return m_transparent; }
  void SetTransparent(bool transparent) { m_transparent = transparent; }
  Color TransparentColor() const { return m_transparentColor & 0x00FFFFFF; }
  void SetTransparentColor(Color color);

  const Bitmap& Surface() const;
  // A canvas on the surface, for subclasses that draw over the picture (captions).
  Canvas SurfaceCanvas();

 private:
  Control& m_host;
  std::unique_ptr<std::vector<std::unique_ptr<Bitmap>>> m_pBitmaps;
  std::unique_ptr<Bitmap> m_painterPtr;
  int m_state = 0;
  Bitmap m_working;
  bool m_transparent = false;
  Color m_transparentColor = 0;
  std::function<void()> m_repaint;
  // Until the host control is on a window there is no text drawing.
  NullTextPainter m_noText;
};

}  // namespace pontiro
