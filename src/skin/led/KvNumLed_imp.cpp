/*
 * Keeps a row of LED cells built from the format, one value state and one on-flag per cell, and
 * the stored float or date-time value. The setters call ShowFloat or ShowDateTime, which turn the
 * value into a state per cell (0 blank, digit d as d+1). Redraw then applies those states through
 * the on-flags, draws the row and updates the image layer. SetBounds scales the row to the
 * surface, and Repaint clears the surface to the background before drawing everything again.
 */
#include "skin/led/KvNumLed_imp.h"

#include <algorithm>
#include <cmath>

namespace pontiro {

KvNumLed_imp::KvNumLed_imp(Control* parent, Color dark, Color light, Color background)
    : m_layer(parent), m_dark(dark), m_light(light), m_background(background) {
  // Four digit cells until SetFormat replaces them.
  Build("8888");
}

// Cells are built into a local vector, so a character without a cell returns false before any
// member changes. An empty format also fails.
bool KvNumLed_imp::Build(const std::string& format) {
  std::vector<std::unique_ptr<ScalableLED>> cells;
  int width = 0, height = 0;
  for (char c : format) {
    // Each cell is placed at the running width and top 0, so the cells sit side by side. The row
    // is as high as its tallest cell.
    std::unique_ptr<CompositeScalableLED> cell = m_builder.Build(c, width, 0, m_dark, m_light);
    if (!cell) return false;
    width += cell->OriginalWidth();
    height = std::max(height, cell->OriginalHeight());
    cells.push_back(std::move(cell));
  }
  if (cells.empty()) return false;
  m_collector.Reset(std::move(cells), width, height);
  m_format = format;
  m_valueStates.assign(m_collector.LEDCount(), 0);
  // Each cell starts in its last state, the one with every segment lit. Cells that no value
  // writes, such as the point, keep that state.
  for (size_t i = 0; i < m_collector.LEDCount(); ++i) m_valueStates[i] = m_collector.LEDAt(i).StateCount() - 1;
  m_onFlags.assign(m_collector.LEDCount(), true);
  // Scaled before the states are applied, so that nothing is drawn at the natural size first.
  const Image& surface = m_layer.Surface();
  m_collector.Resize(surface.Width(), surface.Height());
  ApplyStates();
  return true;
}

bool KvNumLed_imp::SetFormat(const std::string& format) {
  // An unchanged format is accepted without rebuilding.
  if (format == m_format) return true;
  if (!Build(format)) return false;
  m_layer.Clear(m_background);
  ShowValue();
  return true;
}

void KvNumLed_imp::SetStyle(NumLedStyle style) {
  // One style only; rebuilding keeps the cells of the format as they are.
  m_style = style;
}

void KvNumLed_imp::SetType(NumLedType type) {
  if (type == m_type) return;
  m_type = type;
  ShowValue();
}

void KvNumLed_imp::SetZeroLeading(bool zeroLeading) {
  if (zeroLeading == m_zeroLeading) return;
  m_zeroLeading = zeroLeading;
  ShowValue();
}

void KvNumLed_imp::SetValue(double value) {
  // Ignored unless the type is float and the value differs. A NaN never compares equal, so it is
  // shown again on every call.
  if (m_type != nledFloat || value == m_value) return;
  m_value = value;
  ShowFloat();
}

void KvNumLed_imp::SetValue(DateTime value) {
  if (m_type == nledFloat || value == m_dateTime) return;
  m_dateTime = value;
  ShowDateTime();
}

bool KvNumLed_imp::GetValue(double& value) const {
  if (m_type != nledFloat) return false;
  value = m_value;
  return true;
}

bool KvNumLed_imp::GetValue(DateTime& value) const {
  if (m_type == nledFloat) return false;
  value = m_dateTime;
  return true;
}

void KvNumLed_imp::ShowValue() {
  if (m_type == nledFloat) {
    ShowFloat();
  } else {
    ShowDateTime();
  }
}

void KvNumLed_imp::ShowFloat() {
  const size_t point = m_format.find('.');
  // Positions count from 1; a format without a point has it just after its end.
  const size_t a = point == std::string::npos ? m_format.size() + 1 : point + 1;
  const int n = static_cast<int>(std::count(m_format.begin() + static_cast<std::ptrdiff_t>(std::min(a, m_format.size())),
                                            m_format.end(), '8'));
  // Rounds half up at n decimals; a negative value shows only its magnitude.
  const double r = std::floor(m_value * std::pow(10.0, n) + 0.5);
  // Digits are taken in floating point, so that no value is too large to split.
  double c = std::isfinite(r) ? std::abs(r) : 0;
  bool integerDigitSet = false;
  for (size_t i = m_format.size(); i-- > 0;) {
    if (m_format[i] != '8') continue;
    const size_t position = i + 1;
    const int digit = static_cast<int>(std::fmod(c, 10.0));
    c = std::floor(c / 10.0);
    // A zero integer digit is blanked only when no higher digit remains, leading zeros are off and
    // a lower integer digit is already set, so the units digit always shows. 2.5 in "88.8" leaves
    // the first cell blank, and 0 still shows one 0. Digits beyond the leftmost cell are dropped:
    // 12345 in "88" shows 45.
    const bool show = position >= a || digit != 0 || c != 0 || m_zeroLeading || !integerDigitSet;
    m_valueStates[i] = show ? digit + 1 : 0;
    if (position < a) integerDigitSet = true;
  }
  Redraw();
}

void KvNumLed_imp::ShowDateTime() {
  int first = 0, second = 0, third = 0;  // hour, minute, second or year, month, day
  // A value the date type cannot hold (not a number, outside the years 1 to 9999) has no digits
  // to show: its cells stay blank.
  const bool decoded = m_type == nledTime ? DecodeTime(m_dateTime, first, second, third)
                                          : DecodeDate(m_dateTime, first, second, third);
  // Walking from the right, each matching cell takes the lowest remaining digit of its part, so
  // minute 47 in "MM" gives 7 to the right cell and 4 to the left. 'M' reads the second part:
  // minute for time, month for date. Letters of the other type leave their cells as they were.
  for (size_t i = m_format.size(); i-- > 0;) {
    int* part = nullptr;
    switch (m_format[i]) {
      case 'H': case 'h': part = m_type == nledTime ? &first : nullptr; break;
      case 'M': case 'm': part = &second; break;
      case 'S': case 's': part = m_type == nledTime ? &third : nullptr; break;
      case 'Y': case 'y': part = m_type == nledDate ? &first : nullptr; break;
      case 'D': case 'd': part = m_type == nledDate ? &third : nullptr; break;
      default: break;
    }
    if (!part) continue;
    m_valueStates[i] = decoded ? *part % 10 + 1 : 0;
    *part /= 10;
  }
  Redraw();
}

void KvNumLed_imp::ApplyStates() {
  // A switched-off cell gets state 0; SetLEDState draws a cell only when its state changes.
  for (size_t i = 0; i < m_collector.LEDCount(); ++i) m_collector.SetLEDState(i, m_onFlags[i] ? m_valueStates[i] : 0);
}

void KvNumLed_imp::Redraw() {
  ApplyStates();
  m_collector.Draw();
  m_layer.Update();
}

void KvNumLed_imp::On(unsigned n) {
  if (n > m_collector.LEDCount()) return;
  // On(0) sets every flag and shows every segment without touching the value states, so the next
  // Redraw shows the value again. An n above the cell count is ignored.
  if (n == 0) {
    m_onFlags.assign(m_onFlags.size(), true);
    for (size_t i = 0; i < m_collector.LEDCount(); ++i) m_collector.SetLEDState(i, m_collector.LEDAt(i).StateCount() - 1);
    m_collector.Draw();
    m_layer.Update();
    return;
  }
  m_onFlags[n - 1] = true;
  Redraw();
}

void KvNumLed_imp::Off(unsigned n) {
  if (n > m_collector.LEDCount()) return;
  if (n == 0) {
    m_onFlags.assign(m_onFlags.size(), false);
  } else {
    m_onFlags[n - 1] = false;
  }
  Redraw();
}

void KvNumLed_imp::SetBounds(int left, int top, int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (m_keepRatio) {
    // The row is scaled uniformly to fit. A natural 80 by 20 asked into 200 by 100 gives s = 2.5
    // and a 200 by 50 surface, truncated to whole pixels.
    const double s = std::min(double(width) / NaturalWidth(), double(height) / NaturalHeight());
    width = static_cast<int>(NaturalWidth() * s);
    height = static_cast<int>(NaturalHeight() * s);
  }
  // The picture is resized first, then the row is scaled to it, cleared and drawn in full.
  m_layer.SetBounds(left, top, width, height, m_background);
  m_collector.Resize(width, height);
  m_layer.Clear(m_background);
  Redraw();
}

void KvNumLed_imp::SetColors(Color dark, Color light) {
  m_dark = dark;
  m_light = light;
  for (size_t i = 0; i < m_collector.LEDCount(); ++i) m_collector.LEDAt(i).Recolor(dark, light);
  Redraw();
}

void KvNumLed_imp::SetBackground(Color color) {
  m_background = color;
  Repaint();
}

void KvNumLed_imp::SetTransparent(bool transparent, Color color) {
  m_layer.Surface().SetTransparentColor(color);
  m_layer.Surface().SetTransparent(transparent);
}

void KvNumLed_imp::Repaint() {
  m_layer.Clear(m_background);
  ApplyStates();
  // Every cell is recoloured and the whole row drawn, whatever states changed.
  for (size_t i = 0; i < m_collector.LEDCount(); ++i) m_collector.LEDAt(i).Recolor(m_dark, m_light);
  m_collector.Draw();
  m_layer.Update();
}

}  // namespace pontiro
