/*
 * Translator answers lookups from one Catalog and falls back to the English argument.
 * LoadTranslator builds it by reading the language's data file through the given reader, turning
 * every line problem into a message prefixed with the path.
 */
#include "Translator.h"

#include "LanguageChoice.h"

namespace kvmultilang {

Translator::Translator() : m_languageName(kEnglish) {}

Translator::Translator(std::string languageName, std::string dataPath, Catalog catalog)
    : m_languageName(std::move(languageName)), m_dataPath(std::move(dataPath)), m_catalog(std::move(catalog)) {}

const char* Translator::Translate(const char* english) const {
  if (english == nullptr) {
    return nullptr;
  }
  const char* translation = m_catalog.Find(english);
  // An unknown text comes back as the caller's own pointer, not a copy.
  return translation != nullptr ? translation : english;
}

Translator LoadTranslator(std::string_view language, std::string_view folder, const FileReader& readFile,
                          std::vector<std::string>& problems) {
  // The comparison is exact, so only the spelling ChooseLanguage returns for English skips the
  // file.
  if (language == kEnglish) {
    return Translator();
  }
  // Folder "C:\App\" and language "French" give "C:\App\Lang\French.lng".
  std::string path = std::string(folder) + "Lang\\" + std::string(language) + ".lng";
  const auto text = readFile(path);
  if (!text) {
    problems.push_back(path + ": cannot be read; English is used");
    return Translator();
  }
  std::vector<LineProblem> lineProblems;
  auto catalog = Catalog::Parse(*text, lineProblems);
  for (const auto& problem : lineProblems) {
    problems.push_back(path + ": " + Describe(problem));
  }
  return Translator(std::string(language), std::move(path), std::move(catalog));
}

}  // namespace kvmultilang
