#pragma once
// The picture holder of a skinned control: an LED whose states are the control's state
// pictures, kept on a 24-bit surface that shows one of them. The surface is what the control
// paints, so ordinary repaints copy no picture.
#include <functional>
#include <memory>

#include "skin/led/Layers.h"
#include "skin/led/SimplePainter.h"
#include "skin/led/TBitmapLED.h"
#include "ui/Bitmap.h"
#include "ui/Canvas.h"
#include "ui/Color.h"
#include "ui/NullTextPainter.h"

namespace pontiro {

class Control;

// Keeps an LED drawn on a layer.
template <class TLED, class Layer>
class LEDCtrl {
 public:
  LEDCtrl(TLED& led, Layer& layer) : m_led(led), m_layer(layer) {}
  void Show(int state) {
    m_led.SetState(state);
    m_layer.Update();
  }
  void Redraw() {
    m_led.Draw();
    m_layer.Update();
  }

 private:
  TLED& m_led;
  Layer& m_layer;
};

class TBmpLEDCtrl {
 public:
  using Layer = CanvasLayer<NullSaver>;
  using Painter = SimplePainter<Layer>;

  // `repaint` is the host control's repaint of its window (the surface changed).
  TBmpLEDCtrl(Control& host, int stateCount, std::function<void()> repaint);

  int StateCount() const { return m_led->StateCount(); }
  int CurrentState() const { return m_led->State(); }
  void Show(int state);
  void Refresh();
  void Resize(int width, int height);
  int Width() const { return Surface().Width(); }
  int Height() const { return Surface().Height(); }
  Bitmap& Picture(int index) { return m_led->Picture(index); }
  const Bitmap& Picture(int index) const { return m_led->Picture(index); }
  void Assign(const Bitmap* bitmap, int index) { Picture(index).Assign(bitmap); }

  bool Transparent() const { return m_transparent; }
  void SetTransparent(bool transparent) { m_transparent = transparent; }
  Color TransparentColor() const { return m_transparentColor & 0x00FFFFFF; }
  void SetTransparentColor(Color color);
  // A system colour set before the host control had a host is resolved once it has one; true
  // when that changed the colour.
  bool ResolveTransparentColor();

  const Bitmap& Surface() const { return *m_surface; }
  // A canvas on the surface, for subclasses that draw over the picture (captions).
  Canvas SurfaceCanvas();

 private:
  Control& m_host;
  std::unique_ptr<Bitmap> m_surface;
  std::unique_ptr<Layer> m_layer;
  std::unique_ptr<Painter> m_painterPtr;
  std::unique_ptr<TBitmapLED<Painter>> m_led;
  std::unique_ptr<LEDCtrl<TBitmapLED<Painter>, Layer>> m_ctrl;
  bool m_transparent = false;
  Color m_transparentColor = 0;
  Color m_requestedColor = 0;
  std::function<void()> m_repaint;
  // Until the host control is on a window there is no text drawing.
  NullTextPainter m_noText;
};

}  // namespace pontiro
