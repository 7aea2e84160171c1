// The headless profile files follow the system's rules, which the program's configuration
// relies on.
#include <gmock/gmock.h>

#include "platform/headless/HeadlessMachine.h"

namespace pontiro {
namespace {

using ::testing::ElementsAre;

// Every test uses this one profile file; the constructor makes its folder first, because a write
// into a missing folder is refused, as the third test checks.
constexpr const char16_t* kPath = u"C:\\P\\p.ini";

class HeadlessProfileFilesTest : public ::testing::Test {
 protected:
  HeadlessProfileFilesTest() { machine.files.CreateDirectories(u"C:\\P"); }
  void Put(const std::string& text) { machine.files.WriteFile(kPath, text); }
  // The "<default>" fallback tells a missing section or key apart from a present but empty value;
  // buffer is the size offered to the reader, 2048 unless a test passes less.
  std::string Read(const std::string& section, const std::string& key, size_t buffer = 2048) {
    return machine.profiles.ReadString(kPath, section, key, "<default>", buffer);
  }
  HeadlessMachine machine;
};

TEST_F(HeadlessProfileFilesTest, ReadsFollowTheSystemRules) {
  // The file holds a comment, a second section with the same key, spaces around the section name,
  // key and value, a quoted value, an empty value, a repeated key and a line without "=", so each
  // case below has a line to act on.
  Put("; comment\r\n[Other]\r\nKey=other\r\n[ system ]\r\n  Key  =  spaced value  \r\nQuoted=\"a b\"\r\nEmpty=\r\nKey=second\r\nnoequals\r\n");
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"SYSTEM", "key", "spaced value"},   // case-insensitive, trimmed, first wins
      {"system", "QUOTED", "a b"},          // one pair of quotes stripped
      {"SYSTEM", "Empty", ""},
      {"SYSTEM", "Missing", "<default>"},
      {"Absent", "Key", "<default>"},
      {"Other", "Key", "other"},
      {"SYSTEM", "noequals", "<default>"},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.section, c.key), c.expected) << c.section << "/" << c.key;
  // A buffer of 6 holds five characters and the terminator, so "spaced value" comes back as
  // "space".
  EXPECT_EQ(Read("SYSTEM", "Key", 6), "space");
}

TEST_F(HeadlessProfileFilesTest, WritesKeepEveryOtherLine) {
  Put("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
  // Sections and keys match whatever their case, so "a"/"X" rewrites x=1 in place under the file's
  // own "[A]". A new key goes after the section's last key, before its blank line. A new section
  // is added at the end.
  ASSERT_TRUE(machine.profiles.WriteString(kPath, "a", "X", "9"));
  ASSERT_TRUE(machine.profiles.WriteString(kPath, "A", "z", "3"));
  ASSERT_TRUE(machine.profiles.WriteString(kPath, "C", "w", "4"));
  EXPECT_EQ(*machine.files.ReadFile(kPath), "[A]\r\nx=9\r\nz=3\r\n\r\n[B]\r\ny=2\r\n[C]\r\nw=4\r\n");
}

TEST_F(HeadlessProfileFilesTest, WriteIntoAMissingFolderOrReadOnlyFileIsRefused) {
  EXPECT_FALSE(machine.profiles.WriteString(u"C:\\Nowhere\\p.ini", "S", "k", "v"));
  Put("[S]\r\n");
  machine.files.SetReadOnly(kPath, true);
  EXPECT_FALSE(machine.profiles.WriteString(kPath, "S", "k", "v"));
}

TEST_F(HeadlessProfileFilesTest, KeyNamesComeInFileOrderAsFarAsTheBufferHolds) {
  Put("[S]\r\nalpha=1\r\nbeta=2\r\ngamma=3\r\n");
  EXPECT_THAT(machine.profiles.ReadKeyNames(kPath, "s", 16384), ElementsAre("alpha", "beta", "gamma"));
  // As with the system call, a list cut by the buffer holds size - 2 characters: "alpha\0beta\0g".
  EXPECT_THAT(machine.profiles.ReadKeyNames(kPath, "S", 14), ElementsAre("alpha", "beta", "g"));
  // A section that is not there gives an empty list, not the default.
  EXPECT_THAT(machine.profiles.ReadKeyNames(kPath, "Missing", 16384), ElementsAre());
}

}  // namespace
}  // namespace pontiro
