/*
 * Binds the translator's entry points from a library file beside the executable, and provides the
 * printf-like filler for translated formats. Until a bind succeeds, the translate slots hold
 * built-in functions that return the English text, and the language-name slots stay null.
 */
#include "outside/LanguageLibrary.h"

#include "os/Text.h"

namespace pontiro {

namespace {

const char* KV_STDCALL BuiltInTranslateStr(const char* english) { return english; }
const char* KV_STDCALL BuiltInTranslateStrF(const char*, const char* text, const char*) { return text; }

constexpr size_t kModulePathChars = 260;

}  // namespace

LanguageLibrary::LanguageLibrary(Libraries& libraries)
    : m_libraries(libraries), m_translateStr(BuiltInTranslateStr), m_translateStrF(BuiltInTranslateStrF) {}

unsigned LanguageLibrary::OpenLanguageLibrary(const std::u16string& modulePath) {
  // The path is cut to 259 characters, as a 260-character module-path buffer would hold it.
  const std::u16string path = modulePath.substr(0, kModulePathChars - 1);
  const auto slash = path.find_last_of(u'\\');
  // Without a backslash the folder is empty, and the library is looked for as "\KvMultiLang.dll".
  const std::u16string folder = slash == std::u16string::npos ? std::u16string() : path.substr(0, slash);
  m_library = m_libraries.Load(folder + u"\\KvMultiLang.dll");
  if (!m_library) return kMissingLibrary | kMissingTranslateStr | kMissingTranslateStrF | kMissingGetLangPathName | kMissingGetLangName;

  unsigned missing = 0;
  // A missing symbol leaves the slot as it was, so a missing translator keeps the built-in
  // fallback.
  auto bind = [&](auto& slot, const char* name, unsigned bit) {
    if (void* symbol = m_library->Symbol(name))
      slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(symbol);
    else
      missing |= bit;
  };
  bind(m_translateStr, "KvTranslateStr", kMissingTranslateStr);
  bind(m_translateStrF, "KvTranslateStrF", kMissingTranslateStrF);
  bind(m_getLangPathName, "KvGetLangPathName", kMissingGetLangPathName);
  bind(m_getLangName, "KvGetLangName", kMissingGetLangName);
  // For example, a library lacking only KvGetLangName returns 0x10000.
  return missing;
}

std::string LanguageLibrary::TranslateText(const std::string& english) const {
  const char* text = m_translateStr(english.c_str());
  // A null from the translator falls back to the English text.
  return text ? std::string(text) : english;
}

std::optional<std::string> LanguageLibrary::GetLanguageName() const {
  if (!m_getLangName) return std::nullopt;
  const char* name = m_getLangName();
  if (!name) return std::nullopt;
  return std::string(name);
}

bool LanguageLibrary::IsJapanese() const {
  const auto name = GetLanguageName();
  return name && SameText(*name, "Japanese");
}

std::string FormatText(std::string_view format, std::initializer_list<std::string_view> arguments) {
  std::string result;
  auto next = arguments.begin();
  for (size_t i = 0; i < format.size(); ++i) {
    // A "%" not followed by s or d is copied as it is. So is any placeholder beyond the arguments,
    // and extra arguments are ignored. For example, "%s of %d%%" with {"3", "5"} gives "3 of 5%%".
    const bool placeholder = format[i] == '%' && i + 1 < format.size() && (format[i + 1] == 's' || format[i + 1] == 'd');
    if (placeholder && next != arguments.end()) {
      result += *next++;
      ++i;
    } else {
      result += format[i];
    }
  }
  return result;
}

}  // namespace pontiro
