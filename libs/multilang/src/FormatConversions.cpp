/*
 * Lists a printf format's conversions by scanning for '%', skipping double-byte characters and
 * "%%". From each '%' it takes any run of flag, width, precision and length characters, then one
 * conversion letter if present.
 */
#include "FormatConversions.h"

#include <cstring>

#include "Cp932.h"

namespace kvmultilang {

namespace {

bool IsOneOf(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

}  // namespace

std::vector<std::string> FormatConversions(std::string_view text) {
  constexpr const char* kConversionChars = "diouxXeEfFgGaAcspn";
  constexpr const char* kModifierChars = "-+ #0123456789.*hlLqjzt";
  std::vector<std::string> conversions;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Skip the second byte of a double-byte character: it is never a '%', but be exact.
    if (IsCp932LeadByte(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    if (text[i] != '%') {
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '%') {
      ++i;
      continue;
    }
    // For "%-5d", the modifiers "-5" are taken and then 'd'. A "%5" at the end, with no letter, is
    // listed as "%5".
    std::size_t end = i + 1;
    while (end < text.size() && IsOneOf(text[end], kModifierChars)) {
      ++end;
    }
    if (end < text.size() && IsOneOf(text[end], kConversionChars)) {
      ++end;
    }
    conversions.emplace_back(text.substr(i, end - i));
    // The loop's ++i then resumes right after the conversion.
    i = end - 1;
  }
  return conversions;
}

}  // namespace kvmultilang
