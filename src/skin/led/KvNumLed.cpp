/*
 * Connects the control to its implementation. A colour stored through LedColors() comes back
 * through ColorChanged, which passes it on to the implementation. Geometry, visibility and parent
 * calls are forwarded so the image surface follows the control, and the control's own bounds are
 * read back from the surface after sizing.
 */
#include "skin/led/KvNumLed.h"

namespace pontiro {

// The implementation starts with the colours' defaults, because Resolve is only set afterwards, so
// those defaults never pass through the host's colour table. The initial bounds are the row's
// natural size.
KvNumLed::KvNumLed(Control* parent) : Control(parent) {
  m_imp = std::make_unique<KvNumLed_imp>(parent, m_colors.DarkColor(), m_colors.LightColor(), m_colors.BackgroundColor());
  m_colors.Resolve = [this](Color color) {
    const ControlHost* host = Host();
    return host ? host->Colors().Resolve(color) : (color & 0x00FFFFFF);
  };
  // Every Set...Color on LedColors() lands here after the value has been stored.
  m_colors.OnChange = [this](KvLedColors::Which which) { ColorChanged(which); };
  SetBounds(0, 0, m_imp->NaturalWidth(), m_imp->NaturalHeight());
}

KvNumLed::~KvNumLed() {
  // Both callbacks capture this, so they are cleared before the members are destroyed.
  m_colors.OnChange = nullptr;
  m_colors.Resolve = nullptr;
}

void KvNumLed::ColorChanged(KvLedColors::Which which) {
  switch (which) {
    case KvLedColors::Which::Light:
    case KvLedColors::Which::Dark:
      // Light and dark both recolour every cell at once, so a change to either needs one redraw.
      m_imp->SetColors(m_colors.DarkColor(), m_colors.LightColor());
      break;
    case KvLedColors::Which::Background:
      m_imp->SetBackground(m_colors.BackgroundColor());
      Control::Repaint();
      break;
    case KvLedColors::Which::Transparent:
      // The current transparency flag is passed again together with the new colour.
      m_imp->SetTransparent(m_transparent, m_colors.TransparentColor());
      break;
  }
}

void KvNumLed::SetKeepRatio(bool keepRatio) {
  m_imp->SetKeepRatio(keepRatio);
  // Re-applying the current bounds makes the implementation size the surface again under the new
  // setting.
  SetBounds(Left(), Top(), Width(), Height());
}

void KvNumLed::SetFormat(const std::string& format) { m_imp->SetFormat(format); }

void KvNumLed::SetTransparent(bool transparent) {
  m_transparent = transparent;
  m_imp->SetTransparent(transparent, m_colors.TransparentColor());
}

void KvNumLed::Repaint() {
  m_imp->Repaint();
  Control::Repaint();
}

void KvNumLed::SetBounds(int left, int top, int width, int height) {
  m_imp->SetBounds(left, top, width, height);
  // The display takes the surface's size, which KeepRatio may have made smaller.
  Control::SetBounds(left, top, m_imp->Surface().Width(), m_imp->Surface().Height());
}

void KvNumLed::SetVisible(bool visible) {
  Control::SetVisible(visible);
  m_imp->Surface().SetVisible(visible);
}

void KvNumLed::SetParent(Control* parent) {
  Control::SetParent(parent);
  m_imp->Surface().SetParent(parent);
}

}  // namespace pontiro
