#include "ui/ProgressBar.h"

#include <algorithm>

namespace pontiro {

void ProgressBar::Changed() {
  Repaint();
  if (ControlHost* host = Host()) host->NativeStateChanged(*this);
}

void ProgressBar::SetMin(int min) {
  if (min == m_min) return;
  m_min = min;
  m_max = std::max(m_max, m_min);
  m_position = std::clamp(m_position, m_min, m_max);
  Changed();
}

void ProgressBar::SetMax(int max) {
  if (max == m_max) return;
  m_max = max;
  m_min = std::min(m_min, m_max);
  m_position = std::clamp(m_position, m_min, m_max);
  Changed();
}

void ProgressBar::SetPosition(int position) {
  position = std::clamp(position, m_min, m_max);
  if (position == m_position) return;
  m_position = position;
  Changed();
}

void ProgressBar::SetSmooth(bool smooth) {
  if (smooth == m_smooth) return;
  m_smooth = smooth;
  Changed();
}

// Headless only: on Windows the system's control paints itself.
void ProgressBar::Paint(Canvas& canvas) {
  canvas.FillRect({0, 0, Width(), Height()}, RgbColor(230, 230, 230));
  const int range = m_max - m_min;
  if (range <= 0 || Width() <= 2) return;
  const int inner = Width() - 2;
  const int filled = static_cast<int>(static_cast<long long>(inner) * (m_position - m_min) / range);
  constexpr Color kBar = RgbColor(6, 176, 37);  // the system's green
  if (m_smooth) {
    canvas.FillRect({1, 1, 1 + filled, Height() - 1}, kBar);
    return;
  }
  // Blocks of two thirds of the height with a gap of two pixels, as the classic look draws them.
  const int block = std::max(2, (Height() - 2) * 2 / 3);
  for (int x = 1; x < 1 + filled; x += block + 2) canvas.FillRect({x, 1, std::min(x + block, 1 + filled), Height() - 1}, kBar);
}

}  // namespace pontiro
