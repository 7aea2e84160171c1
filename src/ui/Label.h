#pragma once
// A graphic control that shows text in its font's colour on a transparent background: one line,
// or wrapped at word ends; left- or right-aligned. With the hand cursor and an underlined blue
// font, and a click handler, it works as a link.
#include "ui/Control.h"

namespace pontiro {

enum class Alignment { Left, Right };

class Label : public Control {
 public:
  explicit Label(Control* parent) : Control(parent) {}

  bool IsWindowed() const override { return false; }
  void Paint(Canvas& canvas) override;

  Alignment GetAlignment() const { return m_alignment; }
  void SetAlignment(Alignment alignment);
  bool WordWrap() const { return m_wordWrap; }
  void SetWordWrap(bool wrap);

 private:
  Alignment m_alignment = Alignment::Left;
  bool m_wordWrap = false;
};

}  // namespace pontiro
