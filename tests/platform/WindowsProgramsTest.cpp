// The Windows trees' programs fit their word size: every program and library in dist/ is built
// for that processor, and the exe's manifest names the same architecture for itself and for the
// common controls it asks for. 64-bit Windows refuses to start a 64-bit program whose manifest
// asks for the x86 common controls; Wine lets it pass, so only reading the file shows the fault.
// A tree that was not given to this build is skipped.
#include <gmock/gmock.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace pontiro {
namespace {

using Bytes = std::vector<uint8_t>;

std::optional<Bytes> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

uint32_t Read(const Bytes& file, size_t offset, size_t size) {
  if (offset + size > file.size()) throw std::out_of_range("past the end of the file");
  uint32_t value = 0;
  for (size_t i = 0; i < size; ++i) value |= uint32_t{file[offset + i]} << (8 * i);
  return value;
}

// Just enough of the portable-executable format to find the machine and the manifest resource.
class PortableExecutable {
 public:
  explicit PortableExecutable(Bytes file) : m_file(std::move(file)) {
    m_header = Read(m_file, 0x3C, 4);
    if (Read(m_file, m_header, 4) != 0x4550) throw std::runtime_error("no PE signature");
    const size_t optional = m_header + 24;
    const uint32_t magic = Read(m_file, optional, 2);
    const size_t directories = optional + (magic == 0x20B ? 112 : 96);
    m_resourceRva = Read(m_file, directories + 2 * 8, 4);
    m_sections = optional + Read(m_file, m_header + 20, 2);
    m_sectionCount = Read(m_file, m_header + 6, 2);
  }

  uint32_t Machine() const { return Read(m_file, m_header + 4, 2); }

  // The first resource of a type, in its first name and first language.
  std::optional<std::string> Resource(uint32_t type) const {
    if (m_resourceRva == 0) return std::nullopt;
    const size_t root = FileOffset(m_resourceRva);
    std::optional<uint32_t> entry = FindEntry(root, type);
    for (int level = 0; level < 2 && entry && (*entry & 0x80000000u); ++level) {
      entry = FindEntry(root + (*entry & 0x7FFFFFFFu), std::nullopt);
    }
    if (!entry || (*entry & 0x80000000u)) return std::nullopt;
    const size_t data = root + *entry;
    const size_t offset = FileOffset(Read(m_file, data, 4));
    const size_t size = Read(m_file, data + 4, 4);
    if (offset + size > m_file.size()) throw std::out_of_range("resource past the end of the file");
    return std::string(m_file.begin() + offset, m_file.begin() + offset + size);
  }

 private:
  // The entry with this numeric id in a resource directory, or its first entry.
  std::optional<uint32_t> FindEntry(size_t directory, std::optional<uint32_t> id) const {
    const size_t count = Read(m_file, directory + 12, 2) + Read(m_file, directory + 14, 2);
    for (size_t i = 0; i < count; ++i) {
      const size_t entry = directory + 16 + i * 8;
      if (!id || Read(m_file, entry, 4) == *id) return Read(m_file, entry + 4, 4);
    }
    return std::nullopt;
  }

  size_t FileOffset(uint32_t rva) const {
    for (size_t i = 0; i < m_sectionCount; ++i) {
      const size_t section = m_sections + i * 40;
      const uint32_t start = Read(m_file, section + 12, 4);
      const uint32_t size = std::max(Read(m_file, section + 8, 4), Read(m_file, section + 16, 4));
      if (rva >= start && rva < start + size) return Read(m_file, section + 20, 4) + (rva - start);
    }
    throw std::out_of_range("address in no section");
  }

  Bytes m_file;
  size_t m_header = 0;
  uint32_t m_resourceRva = 0;
  size_t m_sections = 0;
  size_t m_sectionCount = 0;
};

constexpr uint32_t kManifestResource = 24;

struct WordSize {
  const char* tree;
  uint32_t machine;
  const char* architecture;
  friend void PrintTo(const WordSize& size, std::ostream* out) { *out << size.architecture << " tree " << size.tree; }
};

class WindowsProgramsTest : public ::testing::TestWithParam<WordSize> {
 protected:
  std::filesystem::path Dist() {
    if (std::strlen(GetParam().tree) == 0) return {};
    return std::filesystem::path(GetParam().tree) / "dist";
  }
};

TEST_P(WindowsProgramsTest, EveryProgramIsBuiltForTheTreesProcessor) {
  const std::filesystem::path dist = Dist();
  if (dist.empty()) GTEST_SKIP() << "this build was given no such Windows tree";
  int programs = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dist)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".exe" && extension != ".dll") continue;
    ++programs;
    const std::optional<Bytes> file = ReadAll(entry.path());
    ASSERT_TRUE(file) << entry.path();
    EXPECT_EQ(PortableExecutable(*file).Machine(), GetParam().machine) << entry.path();
  }
  EXPECT_GE(programs, 3) << "Pontiro.exe and its two libraries in " << dist;
}

TEST_P(WindowsProgramsTest, ManifestNamesTheTreesArchitecture) {
  const std::filesystem::path dist = Dist();
  if (dist.empty()) GTEST_SKIP() << "this build was given no such Windows tree";
  const std::optional<Bytes> file = ReadAll(dist / "Pontiro.exe");
  ASSERT_TRUE(file) << "no Pontiro.exe in " << dist;
  const std::optional<std::string> manifest = PortableExecutable(*file).Resource(kManifestResource);
  ASSERT_TRUE(manifest) << "Pontiro.exe carries no manifest";

  std::vector<std::string> identities;
  for (size_t at = manifest->find("<assemblyIdentity"); at != std::string::npos;
       at = manifest->find("<assemblyIdentity", at + 1)) {
    identities.push_back(manifest->substr(at, manifest->find('>', at) - at));
  }
  ASSERT_EQ(identities.size(), 2u) << "its own identity and the common controls':\n" << *manifest;
  EXPECT_THAT(identities[1], ::testing::HasSubstr("Microsoft.Windows.Common-Controls"));
  EXPECT_THAT(identities[1], ::testing::HasSubstr(R"(version="6.0.0.0")"));
  const std::string architecture = std::string("processorArchitecture=\"") + GetParam().architecture + "\"";
  for (const std::string& text : identities) EXPECT_THAT(text, ::testing::HasSubstr(architecture));
  EXPECT_THAT(*manifest, ::testing::HasSubstr(R"(level="requireAdministrator")"));
}

INSTANTIATE_TEST_SUITE_P(WordSizes, WindowsProgramsTest,
                         ::testing::Values(WordSize{PONTIRO_WIN32_TREE, 0x14C, "x86"},
                                           WordSize{PONTIRO_WIN64_TREE, 0x8664, "amd64"}),
                         [](const auto& info) { return info.param.machine == 0x14C ? "Win32" : "Win64"; });

}  // namespace
}  // namespace pontiro
