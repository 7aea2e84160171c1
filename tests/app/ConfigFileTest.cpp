// Typed reads and writes of the configuration file.
#include <gmock/gmock.h>

#include "app/ConfigFile.h"
#include "platform/headless/HeadlessMachine.h"

namespace pontiro {
namespace {

// Both the fixture's ConfigFile and Store use this path. The constructor creates its folder, but
// the file only appears once something writes it.
constexpr const char16_t* kPath = u"C:\\Pontiro\\Pontiro.ini";

class ConfigFileTest : public ::testing::Test {
 protected:
  ConfigFileTest() { machine.files.CreateDirectories(u"C:\\Pontiro"); }
  // Store writes raw text through the machine's profile store under SYSTEM and bypasses
  // ConfigFile, so the reads can be tested against any stored text.
  void Store(const std::string& key, const std::string& value) { machine.profiles.WriteString(kPath, "SYSTEM", key, value); }
  HeadlessMachine machine;
  ConfigFile config{machine.profiles, machine.text, kPath};
};

TEST(ProfileIntegerTest, ReadsDecimalAndHexadecimalTexts) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  };
  // The cases give the rules. Decimal text may have a sign and a leading space; hex takes a 0x, 0X
  // or $ prefix. Hex wraps into 32 bits, so 0xFFFFFFFF gives -1, but more than eight hex digits
  // fail. Decimal outside the int32 range fails, and so do trailing junk, a bare prefix and empty
  // text.
  const Case cases[] = {
      {"0", 0},           {"5", 5},          {"-12", -12},      {"+7", 7},
      {"0x1F", 31},       {"0X1f", 31},      {"$1F", 31},       {"0xFFFFFFFF", -1},
      {"0x", std::nullopt}, {"0x1G", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
      {"yes", std::nullopt}, {"12a", std::nullopt}, {" 42", 42},   {"2147483647", 2147483647},
      {"2147483648", std::nullopt}, {"-2147483648", INT32_MIN}, {"0x123456789", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseProfileInteger(c.text), c.value) << '"' << c.text << '"';
}

// Reads of a missing file return the defaults passed in and never create the file.
TEST_F(ConfigFileTest, MissingFileGivesDefaultsAndIsNotCreated) {
  EXPECT_EQ(config.ReadString("IncomingFolder", ""), "");
  EXPECT_EQ(config.ReadInteger("NTEContext0", 0), 0);
  EXPECT_TRUE(config.ReadBool("USER_DEFINED_PUBLIC", true));
  EXPECT_TRUE(config.ReadKeyNames().empty());
  EXPECT_FALSE(machine.files.FileExists(kPath));
}

TEST_F(ConfigFileTest, BooleansReadAnyNonZeroNumberAsTrueAndNonNumbersAsTheDefault) {
  struct Case {
    const char* stored;
    bool defaultValue;
    bool expected;
  };
  // "yes" is not a number, so the read returns whichever default is passed. "0x0" parses as zero,
  // so it reads false even when the default is true.
  const Case cases[] = {{"0", true, false}, {"1", false, true}, {"-3", false, true},
                        {"yes", true, true}, {"yes", false, false}, {"0x0", true, false}};
  for (const Case& c : cases) {
    Store("Flag", c.stored);
    EXPECT_EQ(config.ReadBool("Flag", c.defaultValue), c.expected) << c.stored;
  }
}

TEST_F(ConfigFileTest, WritesReachTheFileAtOnceAsText) {
  config.WriteInteger("NTEContext0", -4);
  config.WriteBool("USER_DEFINED_PUBLIC", false);
  config.WriteString("IncomingFolder", "D:\\In");
  // Each write reaches the file at once, in call order, under one SYSTEM header with CRLF line
  // ends; booleans are stored as 0 or 1.
  EXPECT_EQ(*machine.files.ReadFile(kPath), "[SYSTEM]\r\nNTEContext0=-4\r\nUSER_DEFINED_PUBLIC=0\r\nIncomingFolder=D:\\In\r\n");
  // The key is given in lower case, so lookups ignore case.
  EXPECT_EQ(config.ReadInteger("ntecontext0", 0), -4);
}

TEST_F(ConfigFileTest, RefusedWriteRaisesTheDocumentedError) {
  // A read-only folder makes the next write fail.
  machine.files.SetReadOnly(u"C:\\Pontiro", true);
  try {
    config.WriteInteger("NTEContext0", 3);
    FAIL() << "no error";
  } catch (const ConfigWriteError& error) {
    // The error text carries the file's full path.
    EXPECT_STREQ(error.what(), "Unable to write to C:\\Pontiro\\Pontiro.ini");
  }
}

TEST_F(ConfigFileTest, LongTextsAreCutAt2047Characters) {
  // 3000 characters are stored and only the first 2047 come back.
  Store("IncomingFolder", std::string(3000, 'a'));
  EXPECT_EQ(config.ReadString("IncomingFolder", "").size(), 2047u);
}

}  // namespace
}  // namespace pontiro
