/*
 * Validates text by code page 932 byte structure alone. A lead byte must be followed by a trail
 * byte, and both are then skipped; any other byte must be a single-byte character.
 */
#include "Cp932.h"

namespace kvmultilang {

bool IsCp932LeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

namespace {

bool IsTrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }

// ASCII and the half-width katakana stand alone; 0x80, 0xA0 and 0xFD-0xFF are unassigned.
bool IsSingleByte(unsigned char byte) { return byte <= 0x7F || (byte >= 0xA1 && byte <= 0xDF); }

}  // namespace

std::optional<std::size_t> FindInvalidCp932Byte(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (IsCp932LeadByte(byte)) {
      // A lead byte that is the last byte, or one followed by 0x7F, makes the lead byte's own
      // offset the answer.
      if (i + 1 >= text.size() || !IsTrailByte(static_cast<unsigned char>(text[i + 1]))) {
        return i;
      }
      ++i;
    } else if (!IsSingleByte(byte)) {
      return i;
    }
  }
  return std::nullopt;
}

}  // namespace kvmultilang
