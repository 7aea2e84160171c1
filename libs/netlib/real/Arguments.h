#pragma once
// Checks on what a caller hands across the library's boundary: texts must end within a sane
// length, addresses must be plain dotted IPv4.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kvnet {

// Longest accepted texts, terminator excluded: account and share names, passwords, addresses,
// and paths (the longest path the wide file functions take).
inline constexpr std::size_t kMaxNameChars = 256;
inline constexpr std::size_t kMaxAddressChars = 64;
inline constexpr std::size_t kMaxPathChars = 32767;

// The text up to its terminator; nothing for a null pointer or a text that does not end within
// `limit` characters. Reads at most limit + 1 characters.
template <typename Char>
std::optional<std::basic_string_view<Char>> BoundedText(const Char* text, std::size_t limit) {
  if (!text) return std::nullopt;
  for (std::size_t i = 0; i <= limit; ++i) {
    if (text[i] == Char{}) return std::basic_string_view<Char>(text, i);
  }
  return std::nullopt;
}

// "a.b.c.d" with four decimal parts 0-255, no signs, spaces or leading zeros beyond "0";
// the value has a in its top byte.
std::optional<uint32_t> ParseIpv4(std::string_view text);
std::optional<uint32_t> ParseIpv4(std::u16string_view text);
// A dotted mask whose one bits are contiguous from the top.
std::optional<uint32_t> ParseMask(std::string_view text);
std::string FormatIpv4(uint32_t address);

// Equal but for the case of ASCII letters: account names, GUID texts.
template <typename Char>
bool EqualIgnoringAsciiCase(std::basic_string_view<Char> a, std::basic_string_view<Char> b) {
  auto lower = [](Char c) { return c >= Char('A') && c <= Char('Z') ? static_cast<Char>(c - Char('A') + Char('a')) : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// "\\" followed by at least one character: a server or a UNC path.
bool IsUncPath(std::u16string_view text);

}  // namespace kvnet
