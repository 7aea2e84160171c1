#pragma once
// A radio button. The radio buttons of one parent form one group: checking one clears the
// others. A click or Space checks it. On Windows it is the system's own button control.
#include "ui/Control.h"

namespace pontiro {

class RadioButton : public Control {
 public:
  explicit RadioButton(Control* parent);

  NativeKind Native() const override { return NativeKind::RadioButton; }
  bool Checked() const { return m_checked; }
  void SetChecked(bool checked);
  void SetText(const std::string& text) override;
  void Click() override;
  void KeyPress(char& key) override;
  void Paint(Canvas& canvas) override;

 private:
  bool m_checked = false;
};

}  // namespace pontiro
