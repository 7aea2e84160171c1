#pragma once
// A set of pixels kept as y-x banded rectangles in canonical form: rectangles sorted by top and
// then left; a band's rectangles share top and bottom, neither touch nor overlap; vertically
// adjacent bands with the same x spans are merged. Equal sets therefore have equal arrays.
#include <span>
#include <vector>

#include "ui/Geometry.h"

namespace pontiro {

class Region {
 public:
  Region() = default;

  // The rectangle between the two edges, whichever way round they are given.
  static Region FromRect(int left, int top, int right, int bottom);
  // Any rectangles; rectangles already in row order (as a scan produces them) take a linear path.
  static Region FromRects(std::span<const Rect> rects);

  bool IsEmpty() const { return m_boxes.empty(); }
  // Room for this many rectangles, so that a region built piece by piece need not move them.
  void Reserve(size_t boxes) { m_boxes.reserve(boxes); }
  const std::vector<Rect>& Boxes() const { return m_boxes; }
  Rect Bounds() const { return m_bounds; }
  // The region as rectangles one pixel row high, in row order.
  std::vector<Rect> RowRects() const;

  void Union(const Region& other);
  // The same as Union (FromRects (rects)) for any rectangles; rectangles in row order that lie at
  // or below this region's last band are written straight after it, so a scan's batches merge
  // in linear time.
  void UnionRowOrdered(std::span<const Rect> rects);
  void Subtract(const Region& other);
  void Intersect(const Region& other);
  void Offset(int dx, int dy);
  bool Contains(int x, int y) const;

  // Checks every invariant of the canonical form.
  bool IsCanonical() const;

  bool operator==(const Region& other) const { return m_boxes == other.m_boxes; }

 private:
  enum class Op { Union, Subtract, Intersect };
  static void Combine(std::span<const Rect> a, std::span<const Rect> b, Op op, std::vector<Rect>& out);
  void UpdateBounds();

  std::vector<Rect> m_boxes;
  Rect m_bounds;
};

}  // namespace pontiro
