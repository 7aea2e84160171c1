/*
 * Picks the language to serve. A trimmed, letters-only setting of at most 32 characters is used as
 * given, or in its usual spelling when it matches English or Japanese in any case. Otherwise the
 * primary language of the Windows user-interface language id decides.
 */
#include "LanguageChoice.h"

#include <algorithm>
#include <cctype>

namespace kvmultilang {

namespace {

// The low 10 bits of a language id hold the primary language.
constexpr std::uint16_t kPrimaryLanguageMask = 0x3FF;
constexpr std::uint16_t kLangJapanese = 0x11;
constexpr std::size_t kLongestName = 32;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && blank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

bool IsPlainName(std::string_view name) {
  return !name.empty() && name.size() <= kLongestName &&
         std::ranges::all_of(name, [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

std::string ChooseLanguage(std::string_view forcedName, std::uint16_t userUiLanguage,
                           std::vector<std::string>& problems) {
  // Only spaces and tabs are trimmed, so " japanese " becomes "Japanese".
  const auto forced = Trim(forcedName);
  if (IsPlainName(forced)) {
    for (const char* known : {kEnglish, kJapanese}) {
      if (EqualsIgnoringCase(forced, known)) {
        return known;
      }
    }
    return std::string(forced);
  }
  // An empty or blank setting falls through silently; only a non-empty unusable one is reported.
  if (!forced.empty()) {
    problems.push_back("language setting \"" + std::string(forced) +
                       "\" is not a plain name; the user's language is used");
  }
  return (userUiLanguage & kPrimaryLanguageMask) == kLangJapanese ? kJapanese : kEnglish;
}

}  // namespace kvmultilang
