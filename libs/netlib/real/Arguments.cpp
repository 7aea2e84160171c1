/*
 * Parses and formats dotted IPv4 addresses and masks, narrow and wide texts alike through one
 * template, and recognises UNC paths.
 */
#include "real/Arguments.h"

namespace kvnet {

namespace {

template <typename Char>
std::optional<uint32_t> ParseDotted(std::basic_string_view<Char> text) {
  uint32_t value = 0;
  std::size_t at = 0;
  for (int part = 0; part < 4; ++part) {
    if (part > 0) {
      if (at >= text.size() || text[at] != Char('.')) return std::nullopt;
      ++at;
    }
    const std::size_t start = at;
    uint32_t number = 0;
    // At most three digits are read per part, so "1234" stops after 123 and then fails at the
    // missing dot.
    while (at < text.size() && text[at] >= Char('0') && text[at] <= Char('9') && at - start < 3) {
      number = number * 10 + static_cast<uint32_t>(text[at] - Char('0'));
      ++at;
    }
    const std::size_t digits = at - start;
    // "0" passes, while "01" and "256" fail.
    if (digits == 0 || number > 255 || (digits > 1 && text[start] == Char('0'))) return std::nullopt;
    value = (value << 8) | number;
  }
  if (at != text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<uint32_t> ParseIpv4(std::string_view text) { return ParseDotted(text); }
std::optional<uint32_t> ParseIpv4(std::u16string_view text) { return ParseDotted(text); }

std::optional<uint32_t> ParseMask(std::string_view text) {
  const auto mask = ParseIpv4(text);
  if (!mask) return std::nullopt;
  // Contiguous from the top: the inverted mask plus one is a power of two (or zero).
  const uint32_t hostBits = ~*mask;
  if ((hostBits & (hostBits + 1)) != 0) return std::nullopt;
  return mask;
}

std::string FormatIpv4(uint32_t address) {
  return std::to_string(address >> 24) + "." + std::to_string((address >> 16) & 255) + "." +
         std::to_string((address >> 8) & 255) + "." + std::to_string(address & 255);
}

bool IsUncPath(std::u16string_view text) { return text.size() > 2 && text[0] == u'\\' && text[1] == u'\\'; }

}  // namespace kvnet
