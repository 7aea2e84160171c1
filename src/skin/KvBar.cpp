#include "skin/KvBar.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pontiro {
namespace {

// A coordinate summed in 64 bits, held to where a box `extent` long still ends within int: a
// position near the end of int must not wrap the indicator round to the other end.
int Fit(int64_t coordinate, int extent) {
  return static_cast<int>(
      std::clamp<int64_t>(coordinate, std::numeric_limits<int>::min(), int64_t{std::numeric_limits<int>::max()} - extent));
}

}  // namespace

void KvBarOrigin::SetX(int x) {
  m_x = x;
  m_bar.LocateIndicator();
}

void KvBarOrigin::SetY(int y) {
  m_y = y;
  m_bar.LocateIndicator();
}

void KvBarOrigin::Assign(const KvBarOrigin& other) {
  m_x = other.m_x;
  m_y = other.m_y;
  m_bar.LocateIndicator();
}

KvBar::KvBar(Control* parent) : KvBrick(parent), m_indicator(this), m_origin(*this) {
  m_indicator.SetAutoSize(true);
  m_indicator.SetPointerTransparent(true);
  m_indicator.SetBounds(0, 0, 0, 0);
}

void KvBar::SetIndicator(const Bitmap& picture) {
  m_indicator.SetPicture(picture);
  LocateIndicator();
}

void KvBar::SetLength(int length) {
  m_length = length;
  LocateIndicator();
}

void KvBar::SetScrollPos(int position) {
  m_scrollPos = position;
  LocateIndicator();
}

void KvBar::SetKind(KvBarKind kind) {
  m_kind = kind;
  LocateIndicator();
}

void KvBar::LocateIndicator() {
  // Halves round toward zero, so an odd width of 7 puts the left edge 3 before the origin.
  const int width = m_indicator.Width(), height = m_indicator.Height();
  const bool horizontal = m_kind == KvBarKind::Horizontal;
  int x = Fit(int64_t{m_origin.X()} - width / 2 + (horizontal ? m_scrollPos : 0), width);
  int y = Fit(int64_t{m_origin.Y()} - height / 2 + (horizontal ? 0 : m_scrollPos), height);
  Indicate(horizontal ? x : y);
  m_indicator.SetBounds(x, y, width, height);
}

void KvBar::StartScroll() {
  if (OnStartScroll) OnStartScroll(*this);
}

void KvBar::Scroll(int& position, bool increasing) {
  if (OnScroll) OnScroll(*this, position, increasing);
}

void KvBar::EndScroll() {
  if (OnEndScroll) OnEndScroll(*this);
}

void KvBar::Indicate(int& coordinate) {
  if (OnIndicate) OnIndicate(*this, coordinate);
}

void KvBar::MouseDown(MouseButton button, int x, int y) {
  if (HitTest(x, y) && button == MouseButton::Left) {
    m_lastX = x;
    m_lastY = y;
    m_dragging = true;
    StartScroll();
  }
  KvBrick::MouseDown(button, x, y);
}

void KvBar::MouseMove(int x, int y) {
  if (m_dragging) {
    const int64_t step = m_kind == KvBarKind::Horizontal ? int64_t{x} - m_lastX : int64_t{y} - m_lastY;
    // The clamp to 0 .. Length, and the sum before it, in 64 bits: near the end of int a step
    // must not wrap round to the other end.
    int p = static_cast<int>(std::clamp<int64_t>(m_scrollPos + step, 0, std::max(m_length, 0)));
    const bool increasing = p >= m_scrollPos;
    Scroll(p, increasing);
    // What the handler left stands, even outside 0 .. Length.
    m_scrollPos = p;
    LocateIndicator();
    m_lastX = x;
    m_lastY = y;
  }
  KvBrick::MouseMove(x, y);
}

void KvBar::StopDragging() {
  if (!m_dragging) return;
  m_dragging = false;
  EndScroll();
}

void KvBar::MouseUp(MouseButton button, int x, int y) {
  StopDragging();
  KvBrick::MouseUp(button, x, y);
}

void KvBar::WMCaptureChanged() {
  StopDragging();
  KvBrick::WMCaptureChanged();
}

void KvBar::Repaint() {
  m_indicator.Repaint();
  KvBrick::Repaint();
}

}  // namespace pontiro
