#pragma once
// What the library answers: the language in use, the data file it came from and its texts.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Catalog.h"

namespace kvmultilang {

class Translator {
 public:
  // The built-in English: every text comes back unchanged.
  Translator();
  Translator(std::string languageName, std::string dataPath, Catalog catalog);

  // The translation, or the argument itself for a text the language does not know.
  const char* Translate(const char* english) const;
  const char* LanguageName() const { return m_languageName.c_str(); }
  // Null for the built-in English.
  const char* DataPath() const { return m_dataPath.empty() ? nullptr : m_dataPath.c_str(); }

 private:
  std::string m_languageName;
  std::string m_dataPath;
  Catalog m_catalog;
};

// The whole content of a file, or nothing when it cannot be read.
using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

// Loads `language` from "Lang\<language>.lng" in `folder` (which ends with a backslash).
// English is built in and reads no file; a language whose file cannot be read falls back to
// English. Broken lines of the file are reported and left out.
Translator LoadTranslator(std::string_view language, std::string_view folder, const FileReader& readFile,
                          std::vector<std::string>& problems);

}  // namespace kvmultilang
