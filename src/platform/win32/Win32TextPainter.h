#pragma once
// Text drawn by GDI onto a bitmap: the pixels go through a device-independent section.
#include "ui/TextPainter.h"

namespace pontiro {

class Win32TextPainter : public TextPainter {
 public:
  void DrawText(Bitmap& target, const Rect& rect, const std::string& text, const Font& font, Color color,
                bool transparent, Color background, unsigned flags) override;
};

}  // namespace pontiro
