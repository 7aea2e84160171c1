// The Windows trees' programs fit their word size: every program and library in dist/ is built
// for that processor, and the exe's manifest names the same architecture for itself and for the
// common controls it asks for. 64-bit Windows refuses to start a 64-bit program whose manifest
// asks for the x86 common controls; Wine lets it pass, so only reading the file shows the fault.
// A tree that was not given to this build is skipped.
#include <gmock/gmock.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/PortableExecutable.h"

namespace pontiro {
namespace {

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
  // The program's manifest; none (with the reason reported) when the file or its manifest is missing.
  static std::optional<std::string> Manifest(const std::filesystem::path& program) {
    const std::optional<Bytes> file = ReadAll(program);
    if (!file) {
      ADD_FAILURE() << "no " << program;
      return std::nullopt;
    }
    std::optional<std::string> manifest = PortableExecutable(*file).Resource(kManifestResource);
    if (!manifest) ADD_FAILURE() << program << " carries no manifest";
    return manifest;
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
    // Page-aligned sections let Wine map the image from its file instead of copying all of it.
    EXPECT_EQ(PortableExecutable(*file).FileAlignment(), 0x1000u) << entry.path();
  }
  EXPECT_GE(programs, 3) << "Pontiro.exe and its two libraries in " << dist;
}

TEST_P(WindowsProgramsTest, ManifestNamesTheTreesArchitecture) {
  const std::filesystem::path dist = Dist();
  if (dist.empty()) GTEST_SKIP() << "this build was given no such Windows tree";
  const std::optional<std::string> manifest = Manifest(dist / "Pontiro.exe");
  ASSERT_TRUE(manifest);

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

// The common controls, COM, psapi and the network DLLs are bound at their first call (delay
// imports), not at load: a start that never calls them does not map them. A DLL in the load-time
// import table is mapped with the program.
TEST_P(WindowsProgramsTest, LibrariesAStartDoesNotNeedAreBoundAtFirstUse) {
  const std::filesystem::path dist = Dist();
  if (dist.empty()) GTEST_SKIP() << "this build was given no such Windows tree";
  const auto lower = [](std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  const struct {
    const char* program;
    std::set<std::string> late;
  } cases[] = {
      {"Pontiro.exe", {"comctl32.dll", "ole32.dll", "psapi.dll"}},
      {"KvNetlib.dll", {"ole32.dll", "oleaut32.dll", "iphlpapi.dll", "netapi32.dll", "mpr.dll", "ws2_32.dll"}},
  };
  for (const auto& [program, late] : cases) {
    const std::optional<Bytes> file = ReadAll(dist / program);
    ASSERT_TRUE(file) << program;
    const PortableExecutable image(*file);
    for (const auto& [dll, functions] : image.Imports())
      EXPECT_EQ(late.count(lower(dll)), 0u) << program << " maps " << dll << " at load";
    std::set<std::string> delayed;
    for (const auto& [dll, functions] : image.DelayImports()) delayed.insert(lower(dll));
    EXPECT_EQ(delayed, late) << program;
  }
}

// The start-up benchmark's yardstick asks for what Pontiro.exe asks for (common controls 6,
// elevation, architecture): only their names may differ, or the ratio measures the manifest.
TEST_P(WindowsProgramsTest, TheBenchmarksYardstickCarriesTheProgramsManifest) {
  const std::filesystem::path dist = Dist();
  if (dist.empty()) GTEST_SKIP() << "this build was given no such Windows tree";
  const std::optional<std::string> program = Manifest(dist / "Pontiro.exe");
  const std::optional<std::string> yardstick = Manifest(dist.parent_path() / "test-tools" / "minimal-tray.exe");
  ASSERT_TRUE(program && yardstick);
  // Each without its own name and description.
  const auto withoutNames = [](std::string text) {
    for (const char* tag : {"name=\"", "<description>"}) {
      const size_t at = text.find(tag);
      if (at == std::string::npos) continue;
      const size_t end = text.find_first_of("\"<", at + std::strlen(tag));
      text.erase(at, end - at);
    }
    return text;
  };
  EXPECT_EQ(withoutNames(*yardstick), withoutNames(*program));
  EXPECT_THAT(*yardstick, ::testing::HasSubstr("Microsoft.Windows.Common-Controls"));
}

TEST_P(WindowsProgramsTest, TheCommandRunnerRunsAsItsUserNeverElevated) {
  const std::filesystem::path dist = Dist();
  if (dist.empty()) GTEST_SKIP() << "this build was given no such Windows tree";
  const std::optional<std::string> manifest = Manifest(dist / "KvCmdRunner.exe");
  ASSERT_TRUE(manifest);
  EXPECT_THAT(*manifest, ::testing::HasSubstr(R"(level="asInvoker")"));
  EXPECT_THAT(*manifest, ::testing::HasSubstr(std::string("processorArchitecture=\"") + GetParam().architecture + "\""));
}

INSTANTIATE_TEST_SUITE_P(WordSizes, WindowsProgramsTest,
                         ::testing::Values(WordSize{PONTIRO_WIN32_TREE, 0x14C, "x86"},
                                           WordSize{PONTIRO_WIN64_TREE, 0x8664, "amd64"}),
                         [](const auto& info) { return info.param.machine == 0x14C ? "Win32" : "Win64"; });

}  // namespace
}  // namespace pontiro
