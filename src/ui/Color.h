#pragma once
// Colours as the system's colour values: red in the low byte, green, blue; the top byte marks
// a system colour (0xFF000000 | index). -1 means "no colour of its own".
#include <cstdint>

namespace pontiro {

using Color = int32_t;

inline constexpr Color kColorNone = -1;
inline constexpr int kSystemColorWindowText = 8;
inline constexpr int kSystemColorGrayText = 17;

constexpr Color RgbColor(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<Color>(red | (green << 8) | (blue << 16));
}
constexpr Color SystemColor(int index) { return static_cast<Color>(0xFF000000u | static_cast<uint32_t>(index)); }
constexpr bool IsSystemColor(Color color) { return color != kColorNone && (static_cast<uint32_t>(color) & 0xFF000000u) == 0xFF000000u; }
constexpr int SystemColorIndex(Color color) { return static_cast<int>(static_cast<uint32_t>(color) & 0xFFu); }
constexpr uint8_t RedOf(Color color) { return static_cast<uint8_t>(color); }
constexpr uint8_t GreenOf(Color color) { return static_cast<uint8_t>(color >> 8); }
constexpr uint8_t BlueOf(Color color) { return static_cast<uint8_t>(color >> 16); }

// A pixel as it lies in a 32-bit bitmap's memory: blue, green, red, then a fourth byte.
constexpr uint32_t PixelOf(Color color) {
  return 0xFF000000u | (uint32_t{RedOf(color)} << 16) | (uint32_t{GreenOf(color)} << 8) | BlueOf(color);
}
constexpr Color ColorOfPixel(uint32_t pixel) {
  return RgbColor(static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8), static_cast<uint8_t>(pixel));
}

}  // namespace pontiro
