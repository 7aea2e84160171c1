#pragma once
// Code page 932 (Shift-JIS as Windows extends it) byte structure, enough to tell valid text
// from broken text without a conversion table.
#include <cstddef>
#include <optional>
#include <string_view>

namespace kvmultilang {

// True for a byte that opens a two-byte character.
bool IsCp932LeadByte(unsigned char byte);

// The offset of the first byte that cannot start or complete a character, or nothing when the
// whole text is valid.
std::optional<std::size_t> FindInvalidCp932Byte(std::string_view text);

}  // namespace kvmultilang
