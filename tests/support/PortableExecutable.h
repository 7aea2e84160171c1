#pragma once
// Just enough of the portable-executable format to read back what the Windows trees built: the
// machine, a resource, the export names and the imports.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace pontiro {

using Bytes = std::vector<uint8_t>;

std::optional<Bytes> ReadAll(const std::filesystem::path& path);

class PortableExecutable {
 public:
  // Throws std::runtime_error or std::out_of_range for a file that is no PE image.
  explicit PortableExecutable(Bytes file);

  uint32_t Machine() const;
  // Where the sections start in the file: a multiple of this.
  uint32_t FileAlignment() const;
  // The first resource of a type, in its first name and first language.
  std::optional<std::string> Resource(uint32_t type) const;
  // The names in the export table, in its (sorted) order.
  std::vector<std::string> ExportNames() const;
  // Imported functions by DLL name as written in the file; ordinals appear as "#n".
  std::map<std::string, std::set<std::string>> Imports() const;
  // The same for the delay imports, bound at their first call. The GNU linker leaves the
  // delay-import directory entry empty, so the descriptors are found where they lie: 32-byte
  // records with the RVA attribute, a DLL name, a handle, an address table and a name table, and
  // zeros after.
  std::map<std::string, std::set<std::string>> DelayImports() const;

 private:
  std::optional<uint32_t> FindEntry(size_t directory, std::optional<uint32_t> id) const;
  size_t FileOffset(uint32_t rva) const;
  std::string Text(uint32_t rva) const;
  uint32_t DirectoryRva(int index) const;
  std::optional<size_t> MaybeFileOffset(uint32_t rva) const;
  // The functions of a name table (import lookup table), until its terminating zero.
  std::set<std::string> NameTable(uint32_t rva) const;

  Bytes m_file;
  size_t m_header = 0;
  size_t m_directories = 0;
  bool m_pe32Plus = false;
  size_t m_sections = 0;
  size_t m_sectionCount = 0;
};

}  // namespace pontiro
