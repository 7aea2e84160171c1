// KvMultiLang.dll: the thin Windows shell around the portable translator. The language is
// chosen and its data file read once, on the first call, never under the loader lock.
#include <windows.h>

#include <optional>
#include <type_traits>
#include <string>
#include <vector>

#include "../include/KvMultiLangApi.h"
#include "LanguageChoice.h"
#include "Translator.h"

namespace {

HMODULE g_module = nullptr;

// The DLL's own folder with its trailing backslash: the data files and the setting live there.
std::string ModuleFolder() {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(g_module, path, MAX_PATH);
  std::string folder(path, length);
  const auto slash = folder.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return std::nullopt;
  }
  std::string content;
  char buffer[4096];
  DWORD read = 0;
  bool ok = true;
  while ((ok = ReadFile(file, buffer, sizeof buffer, &read, nullptr) != FALSE) && read > 0) {
    content.append(buffer, read);
  }
  CloseHandle(file);
  if (!ok) {
    return std::nullopt;
  }
  return content;
}

std::string ForcedLanguage(const std::string& folder) {
  char name[64] = {};
  const std::string settings = folder + "KvMultiLang.ini";
  GetPrivateProfileStringA("Language", "Name", "", name, sizeof name, settings.c_str());
  return name;
}

kvmultilang::Translator LoadCurrent() {
  const std::string folder = ModuleFolder();
  std::vector<std::string> problems;
  const std::string language =
      kvmultilang::ChooseLanguage(ForcedLanguage(folder), GetUserDefaultUILanguage(), problems);
  auto translator = kvmultilang::LoadTranslator(language, folder, ReadWholeFile, problems);
  // Load-bearing for whoever edits a data file: a broken line shows in a debugger's output.
  for (const auto& problem : problems) {
    OutputDebugStringA(("KvMultiLang: " + problem + "\n").c_str());
  }
  return translator;
}

const kvmultilang::Translator& Current() {
  static const kvmultilang::Translator translator = LoadCurrent();
  return translator;
}

}  // namespace

// Exported by their undecorated names through KvMultiLang.def.
extern "C" {

const char* __stdcall KvTranslateStr(const char* english) {
  return Current().Translate(english);
}

const char* __stdcall KvTranslateStrF(const char*, const char* b, const char*) {
  return b;
}

const char* __stdcall KvGetLangPathName() { return Current().DataPath(); }

const char* __stdcall KvGetLangName() { return Current().LanguageName(); }

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    g_module = instance;
    DisableThreadLibraryCalls(instance);
  }
  return TRUE;
}

}  // extern "C"

// The exports must match the program's pointer types exactly.
static_assert(std::is_same_v<decltype(&KvTranslateStr), kvmultilang::TranslateStrFn>);
static_assert(std::is_same_v<decltype(&KvTranslateStrF), kvmultilang::TranslateStrFFn>);
static_assert(std::is_same_v<decltype(&KvGetLangPathName), kvmultilang::GetLangPathNameFn>);
static_assert(std::is_same_v<decltype(&KvGetLangName), kvmultilang::GetLangNameFn>);
