#pragma once
// A progress bar: a position between Min and Max (held within them), advanced by StepIt; drawn
// as one smooth bar or in blocks. On Windows it is the system's own progress bar.
#include "ui/Control.h"

namespace pontiro {

class ProgressBar : public Control {
 public:
  explicit ProgressBar(Control* parent) : Control(parent) {}

  NativeKind Native() const override { return NativeKind::ProgressBar; }

  int Min() const { return m_min; }
  int Max() const { return m_max; }
  int Position() const { return m_position; }
  int Step() const { return m_step; }
  bool Smooth() const { return m_smooth; }
  void SetMin(int min);
  void SetMax(int max);
  void SetPosition(int position);
  void SetStep(int step) { m_step = step; }
  void SetSmooth(bool smooth);
  // Position + Step, held within the range.
  void StepIt() { SetPosition(m_position + m_step); }

  void Paint(Canvas& canvas) override;

 private:
  void Changed();

  int m_min = 0;
  int m_max = 100;
  int m_position = 0;
  int m_step = 10;
  bool m_smooth = false;
};

}  // namespace pontiro
