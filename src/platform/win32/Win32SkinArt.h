#pragma once
// The skin's pictures from the running program's RCDATA resources (SkinArt.rc).
#include "skin/SkinArtSource.h"

namespace pontiro {

class Win32SkinArt : public SkinArtSource {
 public:
  std::span<const uint8_t> File(std::string_view name) const override;
};

}  // namespace pontiro
