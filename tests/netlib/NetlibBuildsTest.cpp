// The two builds of KvNetlib.dll as the Windows trees made them: dist/ ships the real one,
// lab-netlib/ holds the lab one. Both export exactly the 19 entry points by their plain names,
// each says in its version record which build it is, and the 32-bit real one imports nothing the
// XP family lacks. A tree that was not given to this build is skipped.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "KvNetlibApi.h"
#include "support/PortableExecutable.h"

namespace pontiro {
namespace {

constexpr uint32_t kVersionResource = 16;

struct Tree {
  const char* path;
  bool is32Bit;
  friend void PrintTo(const Tree& tree, std::ostream* out) { *out << tree.path; }
};

class NetlibBuildsTest : public ::testing::TestWithParam<Tree> {
 protected:
  struct Build {
    const char* folder;
    const char* says;
  };
  static constexpr Build kReal{"dist", "(Windows API)"};
  static constexpr Build kLab{"lab-netlib", "(lab network"};

  PortableExecutable Library(const Build& build) {
    const auto path = std::filesystem::path(GetParam().path) / build.folder / "KvNetlib.dll";
    const std::optional<Bytes> file = ReadAll(path);
    if (!file) throw std::runtime_error("no " + path.string());
    return PortableExecutable(*file);
  }
};

// The version record's texts are UTF-16; the descriptions are plain ASCII.
std::string Utf16(const std::string& text) {
  std::string wide;
  for (char c : text) wide += {c, '\0'};
  return wide;
}

TEST_P(NetlibBuildsTest, BothBuildsExportExactlyTheEntryPointsByPlainName) {
  if (std::strlen(GetParam().path) == 0) GTEST_SKIP() << "this build was given no such Windows tree";
  std::vector<std::string> expected(std::begin(kvnetlib::kEntryPointNames), std::end(kvnetlib::kEntryPointNames));
  std::ranges::sort(expected);
  for (const Build& build : {kReal, kLab}) {
    EXPECT_EQ(Library(build).ExportNames(), expected) << build.folder;
  }
}

TEST_P(NetlibBuildsTest, EachBuildSaysWhichItIs) {
  if (std::strlen(GetParam().path) == 0) GTEST_SKIP() << "this build was given no such Windows tree";
  for (const Build& build : {kReal, kLab}) {
    const std::optional<std::string> version = Library(build).Resource(kVersionResource);
    ASSERT_TRUE(version) << build.folder << " has no version record";
    EXPECT_NE(version->find(Utf16("FileDescription")), std::string::npos) << build.folder;
    EXPECT_NE(version->find(Utf16(build.says)), std::string::npos) << build.folder << " does not say " << build.says;
  }
}

TEST_P(NetlibBuildsTest, TheShippedLibraryLoadsOnXp) {
  if (std::strlen(GetParam().path) == 0) GTEST_SKIP() << "this build was given no such Windows tree";
  if (!GetParam().is32Bit) GTEST_SKIP() << "only the 32-bit build runs on the XP family";
  // System libraries that XP has; the firewall and network list come through COM, not imports.
  // The network and COM DLLs are bound at their first call (delay imports), which fails on XP as
  // surely as a load-time import when the function is missing: both tables are read.
  const std::set<std::string> xpLibraries = {"ADVAPI32.dll", "iphlpapi.dll", "KERNEL32.dll", "mpr.dll",  "msvcrt.dll",
                                             "netapi32.dll", "ole32.dll",    "oleaut32.dll", "ws2_32.dll"};
  // Functions from Vista on that the toolchain or a careless call would pull in.
  const std::set<std::string> vistaFunctions = {
      "GetTickCount64",           "InitializeSRWLock",       "AcquireSRWLockExclusive", "ReleaseSRWLockExclusive",
      "InitializeConditionVariable", "SleepConditionVariableCS", "WakeAllConditionVariable", "InitOnceExecuteOnce",
      "inet_pton",               "InetPtonW",               "GetIfEntry2",
      "GetIpInterfaceEntry",      "CreateUnicastIpAddressEntry", "GetFileInformationByHandleEx", "FlsAlloc",
      "GetCurrentProcessorNumber"};
  const PortableExecutable library = Library(kReal);
  for (const auto& imports : {library.Imports(), library.DelayImports()}) {
    for (const auto& [dll, functions] : imports) {
      EXPECT_TRUE(xpLibraries.contains(dll)) << "imports " << dll;
      for (const std::string& function : functions) EXPECT_FALSE(vistaFunctions.contains(function)) << dll << "!" << function;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(WordSizes, NetlibBuildsTest,
                         ::testing::Values(Tree{PONTIRO_WIN32_TREE, true}, Tree{PONTIRO_WIN64_TREE, false}),
                         [](const auto& info) { return info.param.is32Bit ? "Win32" : "Win64"; });

}  // namespace
}  // namespace pontiro
