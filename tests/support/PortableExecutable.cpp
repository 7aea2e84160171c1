/*
 * Reads facts back from the bytes of a built Windows image. The constructor locates the PE header,
 * the optional header, the data directories and the section table once. Every query then walks
 * those tables with little-endian reads, mapping each relative virtual address to a file offset by
 * searching the section headers. A read past the end of the file throws std::out_of_range, so a
 * damaged image fails instead of giving partial names. Delay imports are found by scanning section
 * bytes for descriptor-shaped records rather than through a directory entry.
 */
#include "support/PortableExecutable.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace pontiro {

namespace {

uint32_t Read(const Bytes& file, size_t offset, size_t size) {
  if (offset + size > file.size()) throw std::out_of_range("past the end of the file");
  uint32_t value = 0;
  // Little-endian: the bytes 0x34 0x12 read with size 2 give 0x1234.
  for (size_t i = 0; i < size; ++i) value |= uint32_t{file[offset + i]} << (8 * i);
  return value;
}

}  // namespace

std::optional<Bytes> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

PortableExecutable::PortableExecutable(Bytes file) : m_file(std::move(file)) {
  // The DOS header field at 0x3C holds the PE header's offset, and the 4-byte signature must be
  // found there.
  m_header = Read(m_file, 0x3C, 4);
  if (Read(m_file, m_header, 4) != 0x4550) throw std::runtime_error("no PE signature");
  // The optional header follows the signature and the 20-byte file header. Its data directories
  // begin after 96 bytes in PE32 and after 112 bytes in PE32+. The section table starts after the
  // optional-header size stored at file-header offset 20.
  const size_t optional = m_header + 24;
  m_pe32Plus = Read(m_file, optional, 2) == 0x20B;
  m_directories = optional + (m_pe32Plus ? 112 : 96);
  m_sections = optional + Read(m_file, m_header + 20, 2);
  m_sectionCount = Read(m_file, m_header + 6, 2);
}

uint32_t PortableExecutable::Machine() const { return Read(m_file, m_header + 4, 2); }

uint32_t PortableExecutable::FileAlignment() const { return Read(m_file, m_header + 24 + 36, 4); }

uint32_t PortableExecutable::DirectoryRva(int index) const { return Read(m_file, m_directories + index * 8, 4); }

std::optional<std::string> PortableExecutable::Resource(uint32_t type) const {
  const uint32_t resourceRva = DirectoryRva(2);
  if (resourceRva == 0) return std::nullopt;
  const size_t root = FileOffset(resourceRva);
  std::optional<uint32_t> entry = FindEntry(root, type);
  // Descends at most two more levels (name, then language), taking the first entry at each. A set
  // high bit marks an offset to a subdirectory, relative to the resource root.
  for (int level = 0; level < 2 && entry && (*entry & 0x80000000u); ++level) {
    entry = FindEntry(root + (*entry & 0x7FFFFFFFu), std::nullopt);
  }
  // After the descent the entry must point to a data entry; a deeper tree yields nullopt.
  if (!entry || (*entry & 0x80000000u)) return std::nullopt;
  const size_t data = root + *entry;
  const size_t offset = FileOffset(Read(m_file, data, 4));
  const size_t size = Read(m_file, data + 4, 4);
  if (offset + size > m_file.size()) throw std::out_of_range("resource past the end of the file");
  return std::string(m_file.begin() + offset, m_file.begin() + offset + size);
}

std::vector<std::string> PortableExecutable::ExportNames() const {
  std::vector<std::string> names;
  const uint32_t exportRva = DirectoryRva(0);
  if (exportRva == 0) return names;
  const size_t directory = FileOffset(exportRva);
  // Offset 24 holds the number of name pointers and offset 32 the RVA of their table; each pointer
  // is an RVA to a zero-terminated name.
  const uint32_t count = Read(m_file, directory + 24, 4);
  const size_t nameTable = FileOffset(Read(m_file, directory + 32, 4));
  for (uint32_t i = 0; i < count; ++i) names.push_back(Text(Read(m_file, nameTable + 4 * i, 4)));
  return names;
}

std::map<std::string, std::set<std::string>> PortableExecutable::Imports() const {
  std::map<std::string, std::set<std::string>> imports;
  const uint32_t importRva = DirectoryRva(1);
  if (importRva == 0) return imports;
  // Descriptors are 20 bytes each, and the list ends at the first one whose name RVA is zero.
  for (size_t descriptor = FileOffset(importRva);; descriptor += 20) {
    const uint32_t nameRva = Read(m_file, descriptor + 12, 4);
    if (nameRva == 0) break;
    uint32_t thunks = Read(m_file, descriptor, 4);
    // When the lookup table is zero, the address table at offset 16 is read instead.
    if (thunks == 0) thunks = Read(m_file, descriptor + 16, 4);
    imports[Text(nameRva)].merge(NameTable(thunks));
  }
  return imports;
}

std::map<std::string, std::set<std::string>> PortableExecutable::DelayImports() const {
  std::map<std::string, std::set<std::string>> imports;
  // Steps through each section's raw bytes 4 at a time. A record is kept only if its attribute is
  // 1, its last three fields are zero, all four RVAs map into sections, and its name is printable
  // ASCII ending in .dll or .DLL.
  for (size_t i = 0; i < m_sectionCount; ++i) {
    const size_t section = m_sections + i * 40;
    const size_t start = Read(m_file, section + 20, 4);
    const size_t end = std::min(m_file.size(), start + Read(m_file, section + 16, 4));
    for (size_t at = start; at + 32 <= end; at += 4) {
      if (Read(m_file, at, 4) != 1 || Read(m_file, at + 20, 4) != 0 || Read(m_file, at + 24, 4) != 0 ||
          Read(m_file, at + 28, 4) != 0)
        continue;
      const uint32_t nameRva = Read(m_file, at + 4, 4);
      const uint32_t names = Read(m_file, at + 16, 4);
      if (!MaybeFileOffset(nameRva) || !MaybeFileOffset(Read(m_file, at + 8, 4)) ||
          !MaybeFileOffset(Read(m_file, at + 12, 4)) || !MaybeFileOffset(names))
        continue;
      std::string dll;
      for (size_t c = *MaybeFileOffset(nameRva); c < m_file.size() && m_file[c] >= 0x20 && m_file[c] < 0x7F; ++c)
        dll += static_cast<char>(m_file[c]);
      if (dll.size() < 5 || (dll.substr(dll.size() - 4) != ".dll" && dll.substr(dll.size() - 4) != ".DLL")) continue;
      imports[dll].merge(NameTable(names));
    }
  }
  return imports;
}

std::set<std::string> PortableExecutable::NameTable(uint32_t rva) const {
  std::set<std::string> functions;
  // Thunks are 8 bytes in PE32+, with the ordinal flag in the top bit of the high word.
  const size_t thunkSize = m_pe32Plus ? 8 : 4;
  for (size_t at = FileOffset(rva);; at += thunkSize) {
    const uint32_t low = Read(m_file, at, 4);
    const uint32_t high = m_pe32Plus ? Read(m_file, at + 4, 4) : 0;
    if (low == 0 && high == 0) break;
    const bool byOrdinal = m_pe32Plus ? (high & 0x80000000u) != 0 : (low & 0x80000000u) != 0;
    // An ordinal import keeps its low 16 bits, so 0x80000005 gives "#5". A named import points at
    // a hint-name entry whose 2-byte hint is skipped.
    functions.insert(byOrdinal ? "#" + std::to_string(low & 0xFFFF) : Text(low + 2));
  }
  return functions;
}

std::optional<uint32_t> PortableExecutable::FindEntry(size_t directory, std::optional<uint32_t> id) const {
  // The named and numbered entry counts at offsets 12 and 14 are summed so both kinds are
  // searched. Entries of 8 bytes follow the 16-byte header, and with no id the first entry wins.
  const size_t count = Read(m_file, directory + 12, 2) + Read(m_file, directory + 14, 2);
  for (size_t i = 0; i < count; ++i) {
    const size_t entry = directory + 16 + i * 8;
    if (!id || Read(m_file, entry, 4) == *id) return Read(m_file, entry + 4, 4);
  }
  return std::nullopt;
}

std::optional<size_t> PortableExecutable::MaybeFileOffset(uint32_t rva) const {
  for (size_t i = 0; i < m_sectionCount; ++i) {
    const size_t section = m_sections + i * 40;
    const uint32_t start = Read(m_file, section + 12, 4);
    // A section spans the larger of its virtual and raw sizes, so an address in its zero-filled
    // tail still maps. Later reads check that offset against the file size.
    const uint32_t size = std::max(Read(m_file, section + 8, 4), Read(m_file, section + 16, 4));
    if (rva >= start && rva < start + size) return Read(m_file, section + 20, 4) + (rva - start);
  }
  return std::nullopt;
}

size_t PortableExecutable::FileOffset(uint32_t rva) const {
  const std::optional<size_t> offset = MaybeFileOffset(rva);
  if (!offset) throw std::out_of_range("address in no section");
  return *offset;
}

std::string PortableExecutable::Text(uint32_t rva) const {
  const size_t start = FileOffset(rva);
  size_t end = start;
  while (end < m_file.size() && m_file[end] != 0) ++end;
  // A name that runs to the end of the file without a zero byte throws instead of being cut short.
  if (end == m_file.size()) throw std::out_of_range("unterminated name");
  return std::string(m_file.begin() + start, m_file.begin() + end);
}

}  // namespace pontiro
