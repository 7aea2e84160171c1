#pragma once
// The skin's pictures compiled into the host build (the build makes HeadlessSkinArt.cpp from
// res/skin, cmake/SkinArt.cmake).
#include "skin/SkinArtSource.h"

namespace pontiro {

class HeadlessSkinArt : public SkinArtSource {
 public:
  std::span<const uint8_t> File(std::string_view name) const override;
};

}  // namespace pontiro
