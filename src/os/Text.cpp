/*
 * Implements the path, case and trimming helpers on plain strings, without calls into the system.
 * Letter case is folded only for ASCII, or for the letter ranges FoldNameCase lists, so results do
 * not depend on the locale.
 */
#include "os/Text.h"

#include <algorithm>
#include <cstdio>

namespace pontiro {

namespace {
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

std::u16string ExtractFilePath(std::u16string_view path) {
  // A colon also ends the folder part: "C:file.txt" gives "C:".
  const auto slash = path.find_last_of(u"\\:");
  return slash == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(0, slash + 1));
}

std::u16string ChangeFileExt(std::u16string_view path, std::u16string_view extension) {
  // Separators are searched along with the dot, so a dot inside a folder name is not taken:
  // "C:\a.b\c" with ".ini" gives "C:\a.b\c.ini".
  const auto dot = path.find_last_of(u".\\:");
  const auto stem = (dot != std::u16string_view::npos && path[dot] == u'.') ? path.substr(0, dot) : path;
  return std::u16string(stem) + std::u16string(extension);
}

std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = AsciiUpper(c);
  return result;
}

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  return true;
}

std::string Trim(std::string_view text) {
  // Casting to unsigned keeps bytes of 0x80 and above from counting as blanks.
  auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  size_t first = 0, last = text.size();
  while (first < last && isBlank(text[first])) ++first;
  while (last > first && isBlank(text[last - 1])) --last;
  return std::string(text.substr(first, last - first));
}

std::u16string AsciiWide(std::string_view ascii) {
  std::u16string wide;
  for (char c : ascii) wide += static_cast<unsigned char>(c) < 0x80 ? static_cast<char16_t>(c) : u'?';
  return wide;
}

std::string AsciiNarrow(std::u16string_view ascii) {
  std::string narrow;
  for (char16_t c : ascii) narrow += c < 0x80 ? static_cast<char>(c) : '?';
  return narrow;
}

std::string EscapedForLog(std::u16string_view text) {
  constexpr size_t kShown = 64;
  std::string shown;
  for (size_t i = 0; i < text.size() && i < kShown; ++i) {
    const char16_t c = text[i];
    if (c >= 0x20 && c < 0x7F && c != u'\\') {
      shown += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
      shown += escaped;
    }
  }
  // A 70-character name shows its first 64 characters, then "... (70 characters)".
  if (text.size() > kShown) shown += "... (" + std::to_string(text.size()) + " characters)";
  return shown;
}

char16_t FoldNameCase(char16_t c) {
  // Latin-1 small letters 0xE0 to 0xFE map to 0xC0 to 0xDE, skipping the division sign 0xF7.
  // Full-width a to z map to 0xFF21 to 0xFF3A.
  const bool latin1 = c >= 0xE0 && c <= 0xFE && c != 0xF7;
  const bool fullWidth = c >= 0xFF41 && c <= 0xFF5A;
  return (c >= u'a' && c <= u'z') || latin1 || fullWidth ? static_cast<char16_t>(c - 0x20) : c;
}

bool SamePath(std::u16string_view a, std::u16string_view b) {
  // Comparing sizes first is enough, because folding maps each code unit to exactly one code unit.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) {
           return FoldNameCase(x) == FoldNameCase(y);
         });
}

}  // namespace pontiro
