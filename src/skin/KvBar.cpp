#include "skin/KvBar.h"

namespace pontiro {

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
  int x = m_origin.X() - m_indicator.Width() / 2;
  int y = m_origin.Y() - m_indicator.Height() / 2;
  if (m_kind == KvBarKind::Horizontal) {
    x += m_scrollPos;
    Indicate(x);
  } else {
    y += m_scrollPos;
    Indicate(y);
  }
  m_indicator.SetBounds(x, y, m_indicator.Width(), m_indicator.Height());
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
    int p = m_scrollPos + (m_kind == KvBarKind::Horizontal ? x - m_lastX : y - m_lastY);
    if (p > m_length) p = m_length;
    if (p < 0) p = 0;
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
