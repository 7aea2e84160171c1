#pragma once
// In-process modules that a test registers under a DLL name. A load succeeds when the file is in
// the headless file system and a module is registered under its file name (without regard to
// case); every load is recorded.
#include <map>
#include <string>
#include <vector>

#include "os/Libraries.h"
#include "platform/headless/HeadlessFileSystem.h"

namespace pontiro {

class HeadlessLibraries : public Libraries {
 public:
  using SymbolTable = std::map<std::string, void*>;

  explicit HeadlessLibraries(HeadlessFileSystem& files) : m_files(files) {}

  std::unique_ptr<Library> Load(const std::u16string& fullPath) override;

  // `description` stands for the description in the module's version record.
  void Register(const std::string& dllName, SymbolTable symbols, std::string description = "");
  const std::vector<std::u16string>& Loads() const { return m_loads; }
  // The names looked up in any loaded library, in order.
  const std::vector<std::string>& Lookups() const { return m_lookups; }

 private:
  HeadlessFileSystem& m_files;
  struct Module {
    SymbolTable symbols;
    std::string description;
  };
  std::map<std::string, Module> m_modules;  // by upper-case file name
  std::vector<std::u16string> m_loads;
  std::vector<std::string> m_lookups;
};

}  // namespace pontiro
