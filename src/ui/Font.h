#pragma once
// A font as forms and controls describe it; the platform makes the real one.
#include <cstdint>
#include <string>

namespace pontiro {

inline constexpr uint8_t kDefaultCharset = 1;
inline constexpr uint8_t kShiftJisCharset = 128;

struct Font {
  std::string name = "Arial";
  int height = -12;  // negative: character height in pixels, as the system's font records say
  uint8_t charset = kDefaultCharset;
  uint32_t color = 0;  // red in the low byte
  bool bold = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

}  // namespace pontiro
