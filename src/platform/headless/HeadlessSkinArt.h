#pragma once
// The skin's pictures compiled into the host build (HeadlessSkinArt.cpp is made by tools/artgen).
#include "skin/SkinArtSource.h"

namespace pontiro {

class HeadlessSkinArt : public SkinArtSource {
 public:
  std::span<const uint8_t> File(std::string_view name) const override;
};

}  // namespace pontiro
