#pragma once
// KvMultiLang.dll, the translator of the program's English texts. Loaded from the program's own
// folder; without it (or without an entry point) the built-in fallbacks keep everything English.
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "../../libs/multilang/include/KvMultiLangApi.h"
#include "os/Libraries.h"

namespace pontiro {

class LanguageLibrary {
 public:
  // What OpenLanguageLibrary found missing.
  enum Missing : unsigned {
    kMissingLibrary = 0x1,
    kMissingTranslateStr = 0x10,
    kMissingTranslateStrF = 0x100,
    kMissingGetLangPathName = 0x1000,
    kMissingGetLangName = 0x10000,
  };

  explicit LanguageLibrary(Libraries& libraries);

  // Loads "<folder of modulePath>\KvMultiLang.dll" and binds its entry points; returns the
  // bit set of what was missing.
  unsigned OpenLanguageLibrary(const std::u16string& modulePath);
  std::string TranslateText(const std::string& english) const;
  std::optional<std::string> GetLanguageName() const;
  // The language name is "Japanese" in any letter case.
  bool IsJapanese() const;

 private:
  Libraries& m_libraries;
  std::unique_ptr<Library> m_library;
  kvmultilang::TranslateStrFn m_translateStr;
  kvmultilang::TranslateStrFFn m_translateStrF;
  kvmultilang::GetLangPathNameFn m_getLangPathName = nullptr;
  kvmultilang::GetLangNameFn m_getLangName = nullptr;
};

// Fills "%s" and "%d" in order with the arguments; every other "%" stays as it is, so a format
// from the language data cannot make the program read what it was not given.
std::string FormatText(std::string_view format, std::initializer_list<std::string_view> arguments);

}  // namespace pontiro
