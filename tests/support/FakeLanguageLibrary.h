#pragma once
// A stand-in "KvMultiLang.dll" for host tests: it translates by a table and names a language.
// Its entry points are plain functions, so the table and name are process-wide test state.
#include <map>
#include <optional>
#include <string>

#include "platform/headless/HeadlessLibraries.h"

namespace pontiro {

struct FakeLanguageLibrary {
  // Registers the module with the entry points whose names are given ("" for all four).
  static void Install(HeadlessLibraries& libraries, HeadlessFileSystem& files, const std::u16string& folder,
                      std::optional<std::string> languageName, std::map<std::string, std::string> translations,
                      const std::vector<std::string>& entryPoints = {});
};

}  // namespace pontiro
