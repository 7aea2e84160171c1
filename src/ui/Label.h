#pragma once
// A graphic control that shows one line of text in its font's colour on a transparent background.
#include "ui/Control.h"

namespace pontiro {

class Label : public Control {
 public:
  explicit Label(Control* parent) : Control(parent) {}

  bool IsWindowed() const override { return false; }
  void Paint(Canvas& canvas) override;
};

}  // namespace pontiro
