#include "ui/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace pontiro {

void Canvas::Draw(int x, int y, const Bitmap& source) {
  if (x == 0 && y == 0 && !source.IsDecoded() && source.Width() == m_target.Width() &&
      source.Height() == m_target.Height()) {
    // A picture not read yet that covers the whole target: the target takes its file view and
    // decodes when it is read, so the two never hold the same pixels twice.
    m_target.ShareFileOf(source);
    return;
  }
  const int x0 = std::max(0, x), x1 = std::min(m_target.Width(), x + source.Width());
  const int y0 = std::max(0, y), y1 = std::min(m_target.Height(), y + source.Height());
  for (int ty = y0; ty < y1; ++ty) {
    std::copy(source.Row(ty - y) + (x0 - x), source.Row(ty - y) + (x1 - x), m_target.Row(ty) + x0);
  }
}

void Canvas::DrawTransparent(int x, int y, const Bitmap& source, Color key) {
  const uint32_t keyPixel = PixelOf(key) & 0xFFFFFF;
  const int x0 = std::max(0, x), x1 = std::min(m_target.Width(), x + source.Width());
  const int y0 = std::max(0, y), y1 = std::min(m_target.Height(), y + source.Height());
  for (int ty = y0; ty < y1; ++ty) {
    const uint32_t* src = source.Row(ty - y);
    uint32_t* dst = m_target.Row(ty);
    for (int tx = x0; tx < x1; ++tx) {
      if ((src[tx - x] & 0xFFFFFF) != keyPixel) dst[tx] = src[tx - x];
    }
  }
}

void Canvas::StretchDraw(const Rect& box, const Bitmap& source) {
  if (source.IsEmpty() || box.IsEmpty()) return;
  const int x0 = std::max(0, box.left), x1 = std::min(m_target.Width(), box.right);
  const int y0 = std::max(0, box.top), y1 = std::min(m_target.Height(), box.bottom);
  const int64_t w = box.Width(), h = box.Height();
  for (int ty = y0; ty < y1; ++ty) {
    const uint32_t* src = source.Row(static_cast<int>((ty - box.top) * source.Height() / h));
    uint32_t* dst = m_target.Row(ty);
    for (int tx = x0; tx < x1; ++tx) dst[tx] = src[(tx - box.left) * source.Width() / w];
  }
}

void Canvas::FillRect(const Rect& box, Color color) {
  const uint32_t pixel = PixelOf(color);
  for (int y = std::max(0, box.top); y < std::min(m_target.Height(), box.bottom); ++y) {
    uint32_t* row = m_target.Row(y);
    std::fill(row + std::max(0, box.left), row + std::max(std::max(0, box.left), std::min(m_target.Width(), box.right)),
              pixel);
  }
}

namespace {

// ceil(n / d) for d > 0.
int64_t CeilDiv(int64_t n, int64_t d) { return n >= 0 ? (n + d - 1) / d : -((-n) / d); }

}  // namespace

void Canvas::FillPolygon(std::span<const Point> points, Color color) {
  if (points.size() < 3) return;
  const uint32_t pixel = PixelOf(color);
  int top = points[0].y, bottom = points[0].y;
  for (const Point& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  top = std::max(top, 0);
  bottom = std::min(bottom, m_target.Height());
  std::vector<int> crossings;
  for (int y = top; y < bottom; ++y) {
    crossings.clear();
    for (size_t i = 0; i < points.size(); ++i) {
      const Point a = points[i], b = points[(i + 1) % points.size()];
      // Half-open in y: an edge counts on the rows from its upper end up to, not including, its
      // lower end, so shared vertices count once and horizontal edges not at all.
      if ((a.y <= y) == (b.y <= y)) continue;
      const Point& lo = a.y < b.y ? a : b;
      const Point& hi = a.y < b.y ? b : a;
      // The first pixel column whose corner lies at or right of the crossing.
      const int64_t dy = hi.y - lo.y;
      crossings.push_back(static_cast<int>(CeilDiv(int64_t{lo.x} * dy + int64_t{y - lo.y} * (hi.x - lo.x), dy)));
    }
    std::sort(crossings.begin(), crossings.end());
    uint32_t* row = m_target.Row(y);
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      const int x0 = std::max(0, crossings[i]), x1 = std::min(m_target.Width(), crossings[i + 1]);
      if (x0 < x1) std::fill(row + x0, row + x1, pixel);
    }
  }
}

void Canvas::Polyline(std::span<const Point> points, Color color, bool closed) {
  const uint32_t pixel = PixelOf(color);
  auto plot = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < m_target.Width() && y < m_target.Height()) m_target.SetPixel(x, y, pixel);
  };
  const size_t count = closed ? points.size() : (points.empty() ? 0 : points.size() - 1);
  for (size_t i = 0; i < count; ++i) {
    const Point a = points[i], b = points[(i + 1) % points.size()];
    const int dx = b.x - a.x, dy = b.y - a.y;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    // Each step moves one pixel along the longer axis; the other coordinate is the nearest
    // pixel to the exact line. A line passing exactly halfway between two pixels takes the upper
    // or the left one, whichever way it runs: the system's diamond rule for one-pixel lines.
    for (int s = 0; s < steps; ++s) {
      // start + ceil((s * delta) / steps - 1/2), in integers.
      const auto nearest = [&](int start, int delta) {
        const int64_t n = int64_t{2} * s * delta - steps, d = int64_t{2} * steps;
        return start + static_cast<int>(n >= 0 ? (n + d - 1) / d : -(-n / d));
      };
      plot(nearest(a.x, dx), nearest(a.y, dy));
    }
  }
}

void Canvas::FillEllipse(const Rect& box, Color color) {
  if (box.IsEmpty()) return;
  const uint32_t pixel = PixelOf(color);
  // Pixel centres inside: ((2x + 1 - l - r) / w)^2 + ((2y + 1 - t - b) / h)^2 < 1, in integers.
  const int64_t w = box.Width(), h = box.Height();
  for (int y = std::max(0, box.top); y < std::min(m_target.Height(), box.bottom); ++y) {
    const int64_t ey = 2 * int64_t{y} + 1 - box.top - box.bottom;
    for (int x = std::max(0, box.left); x < std::min(m_target.Width(), box.right); ++x) {
      const int64_t ex = 2 * int64_t{x} + 1 - box.left - box.right;
      if (ex * ex * h * h + ey * ey * w * w < w * w * h * h) m_target.SetPixel(x, y, pixel);
    }
  }
}

Font Canvas::SelectFont(const Font& font) {
  Font previous = m_font;
  m_font = font;
  return previous;
}

void Canvas::DrawText(const Rect& rect, const std::string& text, unsigned flags) {
  if (text.empty()) return;
  m_text.DrawText(m_target, rect, text, m_font, m_textColor, m_transparent, m_brush, flags);
}

}  // namespace pontiro
