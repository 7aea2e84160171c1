#include "skin/KvButtonTx.h"

namespace pontiro {

KvButtonTx::KvButtonTx(Control* parent) : KvButton(parent) {
  m_fontColors.OnChange = [this](KvCtrlFontColor&) { FontColorChange(); };
}

KvButtonTx::~KvButtonTx() { m_fontColors.OnChange = nullptr; }

void KvButtonTx::SetTextBounds(int x, int y, int width, int height) {
  m_caption.SetTextBounds(x, y, width, height);
  DoRepaint();
}

void KvButtonTx::SetBounds(int left, int top, int width, int height) {
  SetTextBounds(0, 0, width, height);
  KvButton::SetBounds(left, top, width, height);
}

void KvButtonTx::ShowBitmap(int index) {
  KvButton::ShowBitmap(index);
  DoRepaint();
}

void KvButtonTx::ShowSunken() {
  m_caption.MarkSunken();
  KvButton::ShowSunken();
}

void KvButtonTx::DoRepaint() {
  Pictures().Refresh();
  DrawTextA();
  Control::Repaint();
}

void KvButtonTx::DrawTextA() { m_caption.Draw(*this, GetFontColorOfCurState()); }

Color KvButtonTx::GetFontColorOfCurState() const {
  const Color fontColor = static_cast<Color>(GetFont().color);
  Color color = fontColor;
  switch (CurrentState()) {
    case 1: color = m_fontColors.Sunken(); break;
    case 2: color = m_fontColors.Focused(); break;
    case 3:
      color = m_fontColors.Disabled() == kColorNone ? SystemColor(kSystemColorGrayText) : m_fontColors.Disabled();
      break;
    default: break;
  }
  return color == kColorNone ? fontColor : color;
}

void KvButtonTx::SetText(const std::string& text) {
  KvButton::SetText(text);
  DoRepaint();
}

void KvButtonTx::SetFont(const Font& font) {
  KvButton::SetFont(font);
  FontChange();
}

}  // namespace pontiro
