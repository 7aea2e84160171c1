/*
 * Draws text as solid rectangles on the target bitmap and logs each call. DrawText sizes the ink
 * from the cell metrics, places it by the alignment flags, fills the background unless transparent
 * and then the ink, and records both rectangles.
 */
#include "platform/headless/HeadlessTextPainter.h"

#include <algorithm>
#include <cstdlib>

#include "ui/Canvas.h"
#include "ui/NullTextPainter.h"

namespace pontiro {

int HeadlessTextPainter::CellHeight(const Font& font) { return std::max(1, std::abs(font.height)); }
// The height is taken as an absolute value, so negative font heights work: a 16 or -16 font gives
// 8 by 16 cells, and heights 0 or 1 still give 1 by 1.
int HeadlessTextPainter::CellWidth(const Font& font) { return std::max(1, CellHeight(font) / 2); }

void HeadlessTextPainter::DrawText(Bitmap& target, const Rect& rect, const std::string& text, const Font& font,
                                   Color color, bool transparent, Color background, unsigned flags) {
  const int width = CellWidth(font) * static_cast<int>(text.size());
  const int height = CellHeight(font);
  int left = rect.left;
  int top = rect.top;
  // Centring rounds down, as the system's text drawing does.
  if (flags & kDrawTextCenter) left = rect.left + (rect.Width() - width) / 2;
  if (flags & kDrawTextRight) left = rect.right - width;
  if ((flags & kDrawTextVCenter) && (flags & kDrawTextSingleLine)) top = rect.top + (rect.Height() - height) / 2;
  const Rect ink{left, top, left + width, top + height};
  NullTextPainter none;
  Canvas canvas(target, none);
  if (!transparent) canvas.FillRect(ink, background);
  canvas.FillRect(ink, color);
  m_calls.push_back({rect, text, font, color, transparent, flags, ink});
}

}  // namespace pontiro
