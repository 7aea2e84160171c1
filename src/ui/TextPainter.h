#pragma once
// The platform's text drawing onto a bitmap (GDI on Windows; a deterministic stand-in headless).
#include <string>

#include "ui/Bitmap.h"
#include "ui/Font.h"
#include "ui/Geometry.h"

namespace pontiro {

inline constexpr unsigned kDrawTextCenter = 0x01;
inline constexpr unsigned kDrawTextRight = 0x02;
inline constexpr unsigned kDrawTextWordBreak = 0x10;
inline constexpr unsigned kDrawTextVCenter = 0x04;
inline constexpr unsigned kDrawTextSingleLine = 0x20;

class TextPainter {
 public:
  virtual ~TextPainter() = default;
  // `color` is an RGB value (system colours already resolved); the background stays when
  // `transparent` is set, else it is filled with `background`.
  virtual void DrawText(Bitmap& target, const Rect& rect, const std::string& text, const Font& font, Color color,
                        bool transparent, Color background, unsigned flags) = 0;
};

}  // namespace pontiro
