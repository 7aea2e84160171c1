/*
 * Keeps an edit box's text in step with the system's control: changes made by the program tell the
 * host, changes the system reports only update the field, and headless typing goes through
 * SetText.
 */
#include "ui/Edit.h"

namespace pontiro {

Edit::Edit(Control* parent) : Control(parent) { SetTabStop(true); }

// Compared here too, so an unchanged text neither tells the host nor fires OnChange.
void Edit::SetText(const std::string& text) {
  if (text == Text()) return;
  Control::SetText(text);
  if (ControlHost* host = Host()) host->NativeStateChanged(*this);
  if (OnChange) OnChange(*this);
}

void Edit::SetPasswordMasked(bool masked) {
  if (masked == m_passwordMasked) return;
  m_passwordMasked = masked;
  if (ControlHost* host = Host()) host->NativeStateChanged(*this);
  Repaint();
}

// The system already shows this text, so the host is not told; only the field and OnChange are
// updated.
void Edit::TextChangedBySystem(const std::string& text) {
  if (text == Text()) return;
  Control::SetText(text);
  if (OnChange) OnChange(*this);
}

void Edit::KeyPress(char& key) {
  Control::KeyPress(key);
  // A handler that sets key to 0 swallows it. Other characters below 0x20 are ignored; the
  // unsigned cast lets bytes from 0x80 up through.
  if (key == 0) return;
  const std::string text = Text();
  if (key == static_cast<char>(kKeyBack)) {
    if (!text.empty()) SetText(text.substr(0, text.size() - 1));
  } else if (static_cast<unsigned char>(key) >= 0x20) {
    SetText(text + key);
  }
}

// Headless only: on Windows the system's control paints itself.
void Edit::Paint(Canvas& canvas) {
  canvas.FillRect({0, 0, Width(), Height()}, Enabled() ? 0xFFFFFF : 0xF0F0F0);
  canvas.SelectFont(GetFont());
  canvas.SetBackgroundTransparent(true);
  canvas.SetTextColor(Enabled() ? 0 : 0x6D6D6D);
  // The headless stand-in for the system's password character.
  const std::string shown = m_passwordMasked ? std::string(Text().size(), '*') : Text();
  canvas.DrawText({2, 0, Width() - 2, Height()}, shown, kDrawTextSingleLine | kDrawTextVCenter);
}

}  // namespace pontiro
