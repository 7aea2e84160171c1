/*
 * Installs a fake language module into a headless process. Four plain functions answer from a
 * process-wide translation table and language name. Install fills that table and name, registers
 * the chosen functions under their export names, and writes a placeholder file so the module
 * exists on disk. Because the functions read globals, each Install changes what every earlier
 * install's functions return.
 */
#include "support/FakeLanguageLibrary.h"

#include <algorithm>

#include "../../libs/multilang/include/KvMultiLangApi.h"

namespace pontiro {

namespace {

std::optional<std::string> g_languageName;
std::map<std::string, std::string> g_translations;

const char* KV_STDCALL TranslateStr(const char* english) {
  const auto it = g_translations.find(english);
  // Unknown text comes back as the caller's own pointer. Known text points into the map's string,
  // which stays valid until the next Install replaces the table.
  return it == g_translations.end() ? english : it->second.c_str();
}
const char* KV_STDCALL TranslateStrF(const char*, const char* text, const char*) { return text; }
const char* KV_STDCALL GetLangPathName() { return "Lang\\Test.lng"; }
// An empty optional gives nullptr, which lets a test present a module that names no language.
const char* KV_STDCALL GetLangName() { return g_languageName ? g_languageName->c_str() : nullptr; }

}  // namespace

void FakeLanguageLibrary::Install(HeadlessLibraries& libraries, HeadlessFileSystem& files, const std::u16string& folder,
                                  std::optional<std::string> languageName,
                                  std::map<std::string, std::string> translations,
                                  const std::vector<std::string>& entryPoints) {
  g_languageName = std::move(languageName);
  g_translations = std::move(translations);
  const std::map<std::string, void*> all{{"KvTranslateStr", reinterpret_cast<void*>(&TranslateStr)},
                                         {"KvTranslateStrF", reinterpret_cast<void*>(&TranslateStrF)},
                                         {"KvGetLangPathName", reinterpret_cast<void*>(&GetLangPathName)},
                                         {"KvGetLangName", reinterpret_cast<void*>(&GetLangName)}};
  std::map<std::string, void*> symbols;
  for (const auto& [name, address] : all)
    if (entryPoints.empty() || std::count(entryPoints.begin(), entryPoints.end(), name)) symbols[name] = address;
  libraries.Register("KvMultiLang.dll", symbols);
  files.WriteFile(folder + u"KvMultiLang.dll", "MZ");
}

}  // namespace pontiro
