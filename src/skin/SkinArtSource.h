#pragma once
// Where the skin's pictures come from: the program's resources on Windows, compiled-in data on
// the host. Each picture is a BMP file named as in res/skin ("frame1", "close_raised", ...). The
// files' bytes last as long as the source does: pictures keep views of them and decode late.
#include <cstdint>
#include <span>
#include <string_view>

namespace pontiro {

class SkinArtSource {
 public:
  virtual ~SkinArtSource() = default;
  // Empty for an unknown name.
  virtual std::span<const uint8_t> File(std::string_view name) const = 0;
};

}  // namespace pontiro
