/*
 * Builds an LED picture holder as a chain: surface, layer, painter, LED, then the controller. Each
 * link keeps a reference to the one before it, so they are created in that order and kept alive
 * together. Show and Refresh draw through the controller and then call the host's repaint.
 */
#include "skin/TBmpLEDCtrl.h"

#include "ui/Assertion.h"
#include "ui/Control.h"

namespace pontiro {

TBmpLEDCtrl::TBmpLEDCtrl(Control& host, int stateCount, std::function<void()> repaint)
    : m_host(host), m_repaint(std::move(repaint)) {
  KV_ASSERT(stateCount > 0);
  m_surface = std::make_unique<Bitmap>(0, 0, Bitmap::Format::Bits24);
  m_layer = std::make_unique<Layer>(*m_surface);
  m_painterPtr = std::make_unique<Painter>(*m_layer);
  m_led = std::make_unique<TBitmapLED<Painter>>(*m_painterPtr, stateCount);
  m_ctrl = std::make_unique<LEDCtrl<TBitmapLED<Painter>, Layer>>(*m_led, *m_layer);
  for (int i = 0; i < stateCount; ++i) {
    // The holder refreshes when the picture it shows changes.
    Picture(i).SetOnChange([this](Bitmap& changed) {
      // Only a change to the picture now on show redraws; a change to any other state's picture
      // waits until that state is shown.
      if (&changed == &Picture(CurrentState())) Refresh();
    });
  }
}

void TBmpLEDCtrl::Show(int state) {
  KV_ASSERT(state >= 0 && state < StateCount());
  // Showing the state already shown does nothing, not even a repaint.
  if (state == CurrentState()) return;
  KV_ASSERT(m_painterPtr);
  m_ctrl->Show(state);
  if (m_repaint) m_repaint();
}

void TBmpLEDCtrl::Refresh() {
  const int m_state = CurrentState();
  KV_ASSERT(m_state >= 0 && m_state < StateCount());
  KV_ASSERT(m_painterPtr);
  m_ctrl->Redraw();
  if (m_repaint) m_repaint();
}

void TBmpLEDCtrl::Resize(int width, int height) {
  // Newly exposed surface starts white, never with leftovers.
  m_surface->SetSize(width, height, PixelOf(0xFFFFFF));
}

void TBmpLEDCtrl::SetTransparentColor(Color color) {
  m_requestedColor = color;
  ResolveTransparentColor();
}

bool TBmpLEDCtrl::ResolveTransparentColor() {
  const Color before = m_transparentColor;
  const ControlHost* host = m_host.Host();
  // With no host yet, only the low 24 bits of the requested colour are kept. Once a host exists,
  // its colour table resolves the value.
  m_transparentColor = host ? host->Colors().Resolve(m_requestedColor) : (m_requestedColor & 0x00FFFFFF);
  return m_transparentColor != before;
}

Canvas TBmpLEDCtrl::SurfaceCanvas() {
  ControlHost* host = m_host.Host();
  // Before the control has a host, text drawing goes to the null painter and draws nothing.
  return Canvas(*m_surface, host ? host->Text() : static_cast<TextPainter&>(m_noText));
}

}  // namespace pontiro
