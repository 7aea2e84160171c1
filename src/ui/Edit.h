#pragma once
// A one-line edit box. Its text is what the user typed; on Windows it is the system's own edit
// control, and the headless platform types into it key by key.
#include "ui/Control.h"

namespace pontiro {

class Edit : public Control {
 public:
  explicit Edit(Control* parent);

  NativeKind Native() const override { return NativeKind::Edit; }
  void SetText(const std::string& text) override;
  // The system changed the text (the user typed into the real control).
  void TextChangedBySystem(const std::string& text);
  // Typing: printable characters are added at the end, Backspace takes the last one away.
  void KeyPress(char& key) override;
  void Paint(Canvas& canvas) override;

  // A password box: the system's own password character is shown in place of each typed one,
  // as in its logon fields. Only the looks change: Text() is always what was typed.
  void SetPasswordMasked(bool masked);
  bool PasswordMasked() const { return m_passwordMasked; }

  std::function<void(Edit&)> OnChange;

 private:
  bool m_passwordMasked = false;
};

}  // namespace pontiro
