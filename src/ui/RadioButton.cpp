/*
 * Implements a radio button that, once checked, clears every other radio-button sibling under the
 * same parent, repaints, and tells the host so that a native control can follow. A click and Space
 * both check it before the base click handling runs.
 */
#include "ui/RadioButton.h"

namespace pontiro {

RadioButton::RadioButton(Control* parent) : Control(parent) { SetTabStop(true); }

void RadioButton::SetChecked(bool checked) {
  if (checked == m_checked) return;
  m_checked = checked;
  // Only checking propagates. Each sibling's SetChecked(false) stops at itself, so the recursion
  // goes one level deep.
  if (checked && Parent()) {
    for (Control* sibling : Parent()->Children()) {
      if (auto* other = dynamic_cast<RadioButton*>(sibling); other && other != this) other->SetChecked(false);
    }
  }
  Repaint();
  if (ControlHost* host = Host()) host->NativeStateChanged(*this);
}

void RadioButton::SetText(const std::string& text) {
  if (text == Text()) return;
  Control::SetText(text);
  if (ControlHost* host = Host()) host->NativeStateChanged(*this);
}

void RadioButton::Click() {
  SetChecked(true);
  Control::Click();
}

void RadioButton::KeyPress(char& key) {
  Control::KeyPress(key);
  if (key == ' ') Click();
}

// Headless only: on Windows the system's control paints itself.
void RadioButton::Paint(Canvas& canvas) {
  // The box is at most 13 pixels and centred vertically; the mark is inset 3 pixels on each side.
  const int box = std::min(Height(), 13);
  canvas.FillRect({0, (Height() - box) / 2, box, (Height() + box) / 2}, 0xFFFFFF);
  if (m_checked) canvas.FillRect({3, (Height() - box) / 2 + 3, box - 3, (Height() + box) / 2 - 3}, 0);
  canvas.SelectFont(GetFont());
  canvas.SetBackgroundTransparent(true);
  const ControlHost* host = Host();
  const Color color = static_cast<Color>(GetFont().color);
  canvas.SetTextColor(host ? host->Colors().Resolve(color) : color);
  canvas.DrawText({box + 4, 0, Width(), Height()}, Text(), kDrawTextSingleLine | kDrawTextVCenter);
}

}  // namespace pontiro
