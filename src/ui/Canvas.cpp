#include "ui/Canvas.h"

#include <algorithm>

namespace pontiro {

void Canvas::Draw(int x, int y, const Bitmap& source) {
  const int x0 = std::max(0, x), x1 = std::min(m_target.Width(), x + source.Width());
  const int y0 = std::max(0, y), y1 = std::min(m_target.Height(), y + source.Height());
  for (int ty = y0; ty < y1; ++ty) {
    std::copy(source.Row(ty - y) + (x0 - x), source.Row(ty - y) + (x1 - x), m_target.Row(ty) + x0);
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
