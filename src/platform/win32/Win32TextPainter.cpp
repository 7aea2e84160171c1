/*
 * Draws text with GDI onto the program's own 32-bit bitmap. The bitmap's pixels are copied into a
 * top-down DIB section, the text is drawn there with an antialiased GDI font, and the pixels are
 * copied back. The guards release the memory DC, the section and the font when the function
 * returns.
 */
#include "platform/win32/Win32TextPainter.h"

#include <cstring>

#include "platform/win32/GdiGuards.h"
#include "platform/win32/Win32Fonts.h"

// The portable port keeps the portable name; the system call is named DrawTextA below.
#undef DrawText

namespace pontiro {

void Win32TextPainter::DrawText(Bitmap& target, const Rect& rect, const std::string& text, const Font& font,
                                Color color, bool transparent, Color background, unsigned flags) {
  // An empty bitmap or empty text returns at once, leaving the bitmap untouched.
  if (target.IsEmpty() || text.empty()) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = target.Width();
  info.bmiHeader.biHeight = -target.Height();  // top-down, as the bitmap keeps its rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  MemoryDcGuard dc(::CreateCompatibleDC(nullptr));
  if (!dc) return;
  GdiObjectGuard section(::CreateDIBSection(dc.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!section || !bits) return;
  // Four bytes per pixel with no row padding, matching the 32-bit section. For example, a 100x20
  // bitmap gives 100*20*4 = 8000 bytes.
  const size_t bytes = static_cast<size_t>(target.Width()) * target.Height() * 4;
  // The current pixels are copied in first, so text drawn with a transparent background keeps what
  // lies under it.
  std::memcpy(bits, target.Row(0), bytes);
  GdiObjectGuard gdiFont = CreateGdiFont(font, ANTIALIASED_QUALITY);
  {
    // The selections sit in their own block so they end before the copy back. GdiFlush at the end
    // of the block makes sure the drawing has reached the section's pixels.
    SelectionGuard bitmapSelection(dc.Get(), section.Get());
    SelectionGuard fontSelection(dc.Get(), gdiFont.Get());
    ::SetBkMode(dc.Get(), transparent ? TRANSPARENT : OPAQUE);
    ::SetBkColor(dc.Get(), static_cast<COLORREF>(background & 0xFFFFFF));
    ::SetTextColor(dc.Get(), static_cast<COLORREF>(color & 0xFFFFFF));
    RECT r{rect.left, rect.top, rect.right, rect.bottom};
    ::DrawTextA(dc.Get(), text.c_str(), static_cast<int>(text.size()), &r, flags);
    ::GdiFlush();
  }
  std::memcpy(target.Row(0), bits, bytes);
}

}  // namespace pontiro
