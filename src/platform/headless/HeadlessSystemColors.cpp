/*
 * Answers colour lookups from a constant table of 31 entries, indexed directly by the caller's
 * colour index, so the same index always gives the same colour.
 */
#include "platform/headless/HeadlessSystemColors.h"

#include <array>

namespace pontiro {

Color HeadlessSystemColors::Lookup(int index) const {
  static constexpr std::array<Color, 31> kScheme{
      RgbColor(212, 208, 200), RgbColor(58, 110, 165),  RgbColor(10, 36, 106),   RgbColor(128, 128, 128),
      RgbColor(212, 208, 200), RgbColor(255, 255, 255), RgbColor(0, 0, 0),       RgbColor(0, 0, 0),
      RgbColor(0, 0, 0),       RgbColor(255, 255, 255), RgbColor(212, 208, 200), RgbColor(212, 208, 200),
      RgbColor(128, 128, 128), RgbColor(10, 36, 106),   RgbColor(255, 255, 255), RgbColor(212, 208, 200),
      RgbColor(128, 128, 128), RgbColor(128, 128, 128), RgbColor(0, 0, 0),       RgbColor(212, 208, 200),
      RgbColor(255, 255, 255), RgbColor(64, 64, 64),    RgbColor(212, 208, 200), RgbColor(0, 0, 0),
      RgbColor(255, 255, 225), RgbColor(181, 181, 181), RgbColor(0, 0, 128),     RgbColor(166, 202, 240),
      RgbColor(192, 192, 192), RgbColor(49, 106, 197),  RgbColor(236, 233, 216)};
  // An index outside 0 to 30, such as -1 or 31, gives colour 0 instead of reading past the table.
  return index >= 0 && index < static_cast<int>(kScheme.size()) ? kScheme[index] : 0;
}

}  // namespace pontiro
