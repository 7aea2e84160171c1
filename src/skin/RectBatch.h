#pragma once
// The working buffer in which a region scan collects its one-row rectangles before they become
// a region: it grows 100 entries at a time and is handed over whenever it holds 2000.
#include <span>
#include <vector>

#include "ui/Geometry.h"

namespace pontiro {

class RectBatch {
 public:
  static constexpr int kGrowth = 100;
  static constexpr int kFlushCount = 2000;
  static constexpr Rect kResetBounds{2147483647, 2147483647, 0, 0};

  RectBatch() { m_rects.reserve(kGrowth); }

  // Appends a rectangle; true when the batch is now full and must be flushed.
  bool Add(const Rect& rect) {
    if (m_rects.size() == m_rects.capacity()) m_rects.reserve(m_rects.capacity() + kGrowth);
    m_rects.push_back(rect);
    if (rect.left < m_bounds.left) m_bounds.left = rect.left;
    if (rect.top < m_bounds.top) m_bounds.top = rect.top;
    if (rect.right > m_bounds.right) m_bounds.right = rect.right;
    if (rect.bottom > m_bounds.bottom) m_bounds.bottom = rect.bottom;
    return m_rects.size() == kFlushCount;
  }
  void Reset() {
    m_rects.clear();
    m_bounds = kResetBounds;
  }

  std::span<const Rect> Rects() const { return m_rects; }
  int Count() const { return static_cast<int>(m_rects.size()); }
  int Capacity() const { return static_cast<int>(m_rects.capacity()); }
  const Rect& Bounds() const { return m_bounds; }

 private:
  std::vector<Rect> m_rects;
  Rect m_bounds = kResetBounds;
};

}  // namespace pontiro
