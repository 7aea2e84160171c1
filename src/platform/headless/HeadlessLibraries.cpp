/*
 * Serves library loads from symbol tables that a test registers by DLL name. Register files each
 * table under its upper-case file name. Load returns a library only when that name is registered
 * and the path exists in the headless file system. Every load path, and every symbol lookup
 * through any library returned, is appended to lists owned by HeadlessLibraries, so a library must
 * not outlive it.
 */
#include "platform/headless/HeadlessLibraries.h"

#include "os/Text.h"

namespace pontiro {

namespace {

class HeadlessLibrary : public Library {
 public:
  HeadlessLibrary(HeadlessLibraries::SymbolTable symbols, std::string description, std::vector<std::string>& lookups)
      : m_symbols(std::move(symbols)), m_description(std::move(description)), m_lookups(lookups) {}
  void* Symbol(const std::string& name) const override {
    // The name is recorded before the search, so names that are not found appear in Lookups too.
    m_lookups.push_back(name);
    const auto it = m_symbols.find(name);
    return it == m_symbols.end() ? nullptr : it->second;
  }
  std::string Description() const override { return m_description; }

 private:
  HeadlessLibraries::SymbolTable m_symbols;
  std::string m_description;
  std::vector<std::string>& m_lookups;
};

// The file name's ASCII letters in upper case; library names are ASCII.
std::string FileNameKey(std::u16string_view path) {
  // The text after the last backslash, slash or colon is the name, so u"C:\\Dir\\foo.dll" gives
  // "FOO.DLL"; non-ASCII units become '?'.
  const auto slash = path.find_last_of(u"\\/:");
  const std::u16string_view name = slash == std::u16string_view::npos ? path : path.substr(slash + 1);
  std::string key;
  for (char16_t c : name) key += c < 0x80 ? static_cast<char>(c) : '?';
  return UpperCase(key);
}

}  // namespace

std::unique_ptr<Library> HeadlessLibraries::Load(const std::u16string& fullPath) {
  // The path is recorded even when the load then fails.
  m_loads.push_back(fullPath);
  const auto it = m_modules.find(FileNameKey(fullPath));
  // Registration alone is not enough: the file must also exist at the full path.
  if (it == m_modules.end() || !m_files.FileExists(fullPath)) return nullptr;
  return std::make_unique<HeadlessLibrary>(it->second.symbols, it->second.description, m_lookups);
}

void HeadlessLibraries::Register(const std::string& dllName, SymbolTable symbols, std::string description) {
  m_modules[FileNameKey(std::u16string(dllName.begin(), dllName.end()))] = {std::move(symbols), std::move(description)};
}

}  // namespace pontiro
