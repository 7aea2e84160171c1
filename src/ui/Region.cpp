#include "ui/Region.h"

#include <algorithm>
#include <climits>

namespace pontiro {
namespace {

// Writes bands one after another, merging touching spans within a band and a band into the one
// above it when both cover the same x spans without a gap between them.
class BandWriter {
 public:
  explicit BandWriter(std::vector<Rect>& out) : m_out(out) {
    // Bands already written count as the previous band for merging.
    if (!m_out.empty()) {
      size_t start = m_out.size() - 1;
      while (start > 0 && m_out[start - 1].top == m_out.back().top) --start;
      m_previousStart = start;
      m_hasPrevious = true;
    }
  }

  void Begin(int top, int bottom) {
    m_top = top;
    m_bottom = bottom;
    m_bandStart = m_out.size();
  }
  void Span(int left, int right) {
    if (m_out.size() > m_bandStart && m_out.back().right >= left) {
      m_out.back().right = std::max(m_out.back().right, right);
      return;
    }
    m_out.push_back({left, m_top, right, m_bottom});
  }
  void End() {
    const size_t count = m_out.size() - m_bandStart;
    if (count == 0) return;
    if (m_hasPrevious && m_out[m_previousStart].bottom == m_top && m_bandStart - m_previousStart == count &&
        SameSpans(m_previousStart, m_bandStart, count)) {
      for (size_t i = m_previousStart; i < m_bandStart; ++i) m_out[i].bottom = m_bottom;
      m_out.resize(m_bandStart);
      return;
    }
    m_hasPrevious = true;
    m_previousStart = m_bandStart;
  }

 private:
  bool SameSpans(size_t a, size_t b, size_t count) const {
    for (size_t i = 0; i < count; ++i) {
      if (m_out[a + i].left != m_out[b + i].left || m_out[a + i].right != m_out[b + i].right) return false;
    }
    return true;
  }

  std::vector<Rect>& m_out;
  int m_top = 0, m_bottom = 0;
  size_t m_bandStart = 0;
  size_t m_previousStart = 0;
  bool m_hasPrevious = false;
};

size_t BandEnd(std::span<const Rect> boxes, size_t start) {
  size_t end = start + 1;
  while (end < boxes.size() && boxes[end].top == boxes[start].top) ++end;
  return end;
}

void CopySpans(BandWriter& writer, std::span<const Rect> boxes, size_t start, size_t end) {
  for (size_t i = start; i < end; ++i) writer.Span(boxes[i].left, boxes[i].right);
}

void UnionSpans(BandWriter& w, std::span<const Rect> a, size_t ai, size_t ae, std::span<const Rect> b, size_t bi, size_t be) {
  while (ai < ae || bi < be) {
    if (bi >= be || (ai < ae && a[ai].left <= b[bi].left)) {
      w.Span(a[ai].left, a[ai].right);
      ++ai;
    } else {
      w.Span(b[bi].left, b[bi].right);
      ++bi;
    }
  }
}

void SubtractSpans(BandWriter& w, std::span<const Rect> a, size_t ai, size_t ae, std::span<const Rect> b, size_t bi, size_t be) {
  for (; ai < ae; ++ai) {
    int left = a[ai].left;
    const int right = a[ai].right;
    while (bi < be && b[bi].right <= left) ++bi;
    size_t k = bi;
    while (left < right && k < be && b[k].left < right) {
      if (b[k].left > left) w.Span(left, b[k].left);
      left = std::max(left, b[k].right);
      if (b[k].right <= right) ++k; else break;
    }
    if (left < right) w.Span(left, right);
  }
}

void IntersectSpans(BandWriter& w, std::span<const Rect> a, size_t ai, size_t ae, std::span<const Rect> b, size_t bi, size_t be) {
  while (ai < ae && bi < be) {
    const int left = std::max(a[ai].left, b[bi].left);
    const int right = std::min(a[ai].right, b[bi].right);
    if (left < right) w.Span(left, right);
    if (a[ai].right < b[bi].right) ++ai; else ++bi;
  }
}

// Rows top to bottom, each band starting at or below the floor and the band before; a band's
// rectangles share top and bottom and run left to right without overlapping (touching ones are
// joined on the way in). What a scan produces, and what a canonical region is.
bool IsRowOrdered(std::span<const Rect> rects, int floor) {
  for (size_t k = 0; k < rects.size(); ++k) {
    const Rect& r = rects[k];
    if (r.IsEmpty()) return false;
    if (k > 0 && r.top == rects[k - 1].top) {
      if (r.bottom != rects[k - 1].bottom || r.left < rects[k - 1].right) return false;
    } else {
      if (r.top < floor) return false;
      floor = r.bottom;
    }
  }
  return true;
}

// The one way bands are added to a region: rows in row order that start at or below its last
// band go on after it, each band merged into the one above when they match.
void AppendRows(std::vector<Rect>& boxes, std::span<const Rect> rows) {
  BandWriter writer(boxes);
  for (size_t i = 0; i < rows.size();) {
    const size_t end = BandEnd(rows, i);
    writer.Begin(rows[i].top, rows[i].bottom);
    CopySpans(writer, rows, i, end);
    writer.End();
    i = end;
  }
}

Rect BoundsOfRows(std::span<const Rect> rows) {
  Rect bounds{INT_MAX, rows.front().top, INT_MIN, rows.back().bottom};
  for (const Rect& r : rows) {
    bounds.left = std::min(bounds.left, r.left);
    bounds.right = std::max(bounds.right, r.right);
  }
  return bounds;
}

Rect Hull(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace

Region Region::FromRect(int left, int top, int right, int bottom) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  Region region;
  if (left < right && top < bottom) region.m_boxes.push_back({left, top, right, bottom});
  region.UpdateBounds();
  return region;
}

Region Region::FromRects(std::span<const Rect> rects) {
  Region region;
  if (IsRowOrdered(rects, INT_MIN)) {
    if (rects.empty()) return region;
    region.m_boxes.reserve(rects.size());
    AppendRows(region.m_boxes, rects);
    region.m_bounds = BoundsOfRows(rects);
    return region;
  }
  // Arbitrary input: pairwise unions, so each rectangle takes part in log(n) merges.
  std::vector<Region> parts;
  parts.reserve(rects.size());
  for (const Rect& r : rects) {
    Region part = FromRect(r.left, r.top, r.right, r.bottom);
    if (!part.IsEmpty()) parts.push_back(std::move(part));
  }
  while (parts.size() > 1) {
    std::vector<Region> next;
    next.reserve((parts.size() + 1) / 2);
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
      parts[i].Union(parts[i + 1]);
      next.push_back(std::move(parts[i]));
    }
    if (parts.size() % 2 == 1) next.push_back(std::move(parts.back()));
    parts = std::move(next);
  }
  return parts.empty() ? Region() : std::move(parts.front());
}

void Region::UnionRowOrdered(std::span<const Rect> rects) {
  if (rects.empty()) return;
  if (!IsRowOrdered(rects, INT_MIN)) {
    Union(FromRects(rects));
    return;
  }
  // Rows that start above this region's bottom meet its bands and go through the general union.
  // The rest start at or below both this region and those rows, so they go on after the last
  // band: a scan's batches merge in linear time.
  size_t head = 0;
  if (!m_boxes.empty()) {
    const int bottom = m_boxes.back().bottom;
    while (head < rects.size() && rects[head].top < bottom) ++head;
    if (head > 0) Union(FromRects(rects.first(head)));
  }
  if (head == rects.size()) return;
  const std::span<const Rect> rest = rects.subspan(head);
  const Rect restBounds = BoundsOfRows(rest);
  m_bounds = m_boxes.empty() ? restBounds : Hull(m_bounds, restBounds);
  AppendRows(m_boxes, rest);
}

std::vector<Rect> Region::RowRects() const {
  std::vector<Rect> rows;
  for (size_t i = 0; i < m_boxes.size();) {
    const size_t end = BandEnd(m_boxes, i);
    for (int y = m_boxes[i].top; y < m_boxes[i].bottom; ++y) {
      for (size_t k = i; k < end; ++k) rows.push_back({m_boxes[k].left, y, m_boxes[k].right, y + 1});
    }
    i = end;
  }
  return rows;
}

void Region::Combine(std::span<const Rect> a, std::span<const Rect> b, Op op, std::vector<Rect>& out) {
  BandWriter w(out);
  const bool keepA = op != Op::Intersect;
  const bool keepB = op == Op::Union;
  size_t ai = 0, bi = 0;
  int ybot = INT_MIN;
  if (!a.empty() && !b.empty()) ybot = std::min(a[0].top, b[0].top);
  while (ai < a.size() && bi < b.size()) {
    const size_t ae = BandEnd(a, ai), be = BandEnd(b, bi);
    const Rect& ra = a[ai];
    const Rect& rb = b[bi];
    int ytop;
    if (ra.top < rb.top) {
      const int top = std::max(ra.top, ybot), bottom = std::min(ra.bottom, rb.top);
      if (keepA && top < bottom) {
        w.Begin(top, bottom);
        CopySpans(w, a, ai, ae);
        w.End();
      }
      ytop = rb.top;
    } else if (rb.top < ra.top) {
      const int top = std::max(rb.top, ybot), bottom = std::min(rb.bottom, ra.top);
      if (keepB && top < bottom) {
        w.Begin(top, bottom);
        CopySpans(w, b, bi, be);
        w.End();
      }
      ytop = ra.top;
    } else {
      ytop = ra.top;
    }
    ytop = std::max(ytop, ybot);
    ybot = std::min(ra.bottom, rb.bottom);
    if (ybot > ytop) {
      w.Begin(ytop, ybot);
      if (op == Op::Union) UnionSpans(w, a, ai, ae, b, bi, be);
      else if (op == Op::Subtract) SubtractSpans(w, a, ai, ae, b, bi, be);
      else IntersectSpans(w, a, ai, ae, b, bi, be);
      w.End();
    }
    if (ra.bottom == ybot) ai = ae;
    if (rb.bottom == ybot) bi = be;
  }
  auto rest = [&](std::span<const Rect> boxes, size_t i) {
    bool first = true;
    while (i < boxes.size()) {
      const size_t e = BandEnd(boxes, i);
      const int top = first ? std::max(boxes[i].top, ybot) : boxes[i].top;
      first = false;
      if (top < boxes[i].bottom) {
        w.Begin(top, boxes[i].bottom);
        CopySpans(w, boxes, i, e);
        w.End();
      }
      i = e;
    }
  };
  if (keepA) rest(a, ai);
  if (keepB) rest(b, bi);
}

void Region::Union(const Region& other) {
  if (other.IsEmpty()) return;
  if (IsEmpty()) {
    *this = other;
    return;
  }
  // Scans hand their rows over top to bottom, so usually only the last band or two of this
  // region can meet the other one: combine that tail and keep the rest as it is, which keeps a
  // whole scan's merging linear.
  const int otherTop = other.m_boxes.front().top;
  const auto tailStart = std::upper_bound(m_boxes.begin(), m_boxes.end(), otherTop,
                                          [](int y, const Rect& box) { return y < box.bottom; });
  const size_t keep = static_cast<size_t>(tailStart - m_boxes.begin());
  if (keep == m_boxes.size()) {
    AppendRows(m_boxes, other.m_boxes);
  } else {
    // Only the other region's bands that start above this region's bottom need combining; the
    // rest lies wholly below and is appended as it is.
    const int bottom = m_boxes.back().bottom;
    const auto split = std::lower_bound(other.m_boxes.begin(), other.m_boxes.end(), bottom,
                                        [](const Rect& box, int y) { return box.top < y; });
    const size_t head = static_cast<size_t>(split - other.m_boxes.begin());
    std::vector<Rect> merged;
    merged.reserve(m_boxes.size() - keep + head);
    Combine(std::span<const Rect>(m_boxes).subspan(keep), std::span<const Rect>(other.m_boxes).first(head), Op::Union,
            merged);
    m_boxes.resize(keep);
    AppendRows(m_boxes, merged);
    AppendRows(m_boxes, std::span<const Rect>(other.m_boxes).subspan(head));
  }
  m_bounds = Hull(m_bounds, other.m_bounds);
}

void Region::Subtract(const Region& other) {
  if (IsEmpty() || other.IsEmpty()) return;
  std::vector<Rect> out;
  Combine(m_boxes, other.m_boxes, Op::Subtract, out);
  m_boxes = std::move(out);
  UpdateBounds();
}

void Region::Intersect(const Region& other) {
  std::vector<Rect> out;
  if (!IsEmpty() && !other.IsEmpty()) Combine(m_boxes, other.m_boxes, Op::Intersect, out);
  m_boxes = std::move(out);
  UpdateBounds();
}

void Region::Offset(int dx, int dy) {
  for (Rect& box : m_boxes) {
    box.left += dx;
    box.right += dx;
    box.top += dy;
    box.bottom += dy;
  }
  UpdateBounds();
}

bool Region::Contains(int x, int y) const {
  auto it = std::upper_bound(m_boxes.begin(), m_boxes.end(), y, [](int v, const Rect& box) { return v < box.bottom; });
  if (it == m_boxes.end() || it->top > y) return false;
  const int bandTop = it->top;
  auto bandEnd = it;
  while (bandEnd != m_boxes.end() && bandEnd->top == bandTop) ++bandEnd;
  auto hit = std::upper_bound(it, bandEnd, x, [](int v, const Rect& box) { return v < box.right; });
  return hit != bandEnd && hit->left <= x;
}

bool Region::IsCanonical() const {
  for (size_t i = 0; i < m_boxes.size(); ++i) {
    const Rect& r = m_boxes[i];
    if (r.IsEmpty()) return false;
    if (i == 0) continue;
    const Rect& p = m_boxes[i - 1];
    if (r.top == p.top) {
      if (r.bottom != p.bottom || r.left <= p.right) return false;
    } else if (r.top < p.bottom) {
      return false;
    }
  }
  // No two adjacent bands may be mergeable.
  for (size_t i = 0; i < m_boxes.size();) {
    const size_t e = BandEnd(m_boxes, i);
    if (e < m_boxes.size() && m_boxes[e].top == m_boxes[i].bottom) {
      const size_t e2 = BandEnd(m_boxes, e);
      if (e2 - e == e - i) {
        bool same = true;
        for (size_t k = 0; same && k < e - i; ++k) {
          same = m_boxes[i + k].left == m_boxes[e + k].left && m_boxes[i + k].right == m_boxes[e + k].right;
        }
        if (same) return false;
      }
    }
    i = e;
  }
  Region copy = *this;
  copy.UpdateBounds();
  return copy.m_bounds == m_bounds;
}

void Region::UpdateBounds() {
  if (m_boxes.empty()) {
    m_bounds = {};
    return;
  }
  Rect b{INT_MAX, m_boxes.front().top, INT_MIN, m_boxes.back().bottom};
  for (const Rect& box : m_boxes) {
    b.left = std::min(b.left, box.left);
    b.right = std::max(b.right, box.right);
  }
  m_bounds = b;
}

}  // namespace pontiro
