#pragma once
// A read-only text of several lines: wrapped at word ends, with a vertical scroll bar for a text
// longer than the box. Lines are separated by "\n". On Windows it is the system's own
// multi-line edit control, read-only.
#include "ui/Control.h"

namespace pontiro {

class Memo : public Control {
 public:
  explicit Memo(Control* parent) : Control(parent) {}

  NativeKind Native() const override { return NativeKind::Memo; }
  void SetText(const std::string& text) override;
  void Paint(Canvas& canvas) override;
};

}  // namespace pontiro
