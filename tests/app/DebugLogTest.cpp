// The debug log's switch, file and line format.
#include <gmock/gmock.h>

#include "app/DebugLog.h"
#include "platform/headless/HeadlessMachine.h"
#include "support/ProgramTest.h"

namespace pontiro {
namespace {

// The folder ends with a backslash, and the log's path is this folder followed directly by
// debug.log.
constexpr const char16_t* kFolder = u"C:\\Pontiro\\";
constexpr const char16_t* kLog = u"C:\\Pontiro\\debug.log";

class DebugLogTest : public ::testing::Test {
 protected:
  DebugLogTest() { machine.files.CreateDirectories(u"C:\\Pontiro"); }
  HeadlessMachine machine;
  DebugLog log{machine.files, machine.clock, kFolder};
};

// Before Enable, writes are dropped and no file is created.
TEST_F(DebugLogTest, WritesNothingUnlessSwitchedOn) {
  log.WriteDebugLog("anything");
  EXPECT_FALSE(machine.files.FileExists(kLog));
}

TEST_F(DebugLogTest, LinesCarryTheTimeStampWithTheSystemSeparators) {
  log.Enable();
  struct Case {
    char date, time;
    const char* message;
    const char* line;
  };
  // Separators come from the clock's settings at the moment of each write. The message is copied
  // verbatim, so %s and %d stay literal. Every line ends with CRLF, even when the message is
  // empty.
  const Case cases[] = {
      {'/', ':', "There are 1 NIC.", "08/03/27 14:05:09: There are 1 NIC.\r\n"},
      {'.', '.', "100% done %s %d", "08.03.27 14.05.09: 100% done %s %d\r\n"},
      {'-', ':', "", "08-03-27 14:05:09: \r\n"},
  };
  std::string expected;
  for (const Case& c : cases) {
    // Separators changed between writes already apply to the very next line.
    machine.clock.SetSeparators(c.date, c.time);
    log.WriteDebugLog(c.message);
    expected += c.line;
  }
  EXPECT_EQ(*machine.files.ReadFile(kLog), expected);
}

TEST_F(DebugLogTest, AppendsToAnExistingFileAndUsesTheTimeOfEachLine) {
  machine.files.WriteFile(kLog, "old line\r\n");
  log.Enable();
  log.WriteDebugLog("one");
  // From 14:05:09, ten hours and one second later crosses midnight: 00:05:10 on the next day,
  // 08/03/28.
  machine.clock.Advance(std::chrono::hours(10) + std::chrono::seconds(1));
  log.WriteDebugLog("two");
  EXPECT_EQ(*machine.files.ReadFile(kLog), "old line\r\n08/03/27 14:05:09: one\r\n08/03/28 00:05:10: two\r\n");
}

TEST_F(DebugLogTest, UnwritableFileDropsTheLineQuietly) {
  // The write fails, but no error escapes and no file appears.
  machine.files.SetReadOnly(u"C:\\Pontiro", true);
  log.Enable();
  log.WriteDebugLog("lost");
  EXPECT_FALSE(machine.files.FileExists(kLog));
}

class DebugSwitchTest : public ProgramTest {};

TEST_F(DebugSwitchTest, StartWithoutTheSwitchCreatesNoLog) {
  // A configuration file alone, started without the debug switch, leaves logging off.
  WriteConfig({"[SYSTEM]", "NTEContext0=5"});
  Start();
  Exit();
  EXPECT_FALSE(machine.files.FileExists(kLogPath));
}

}  // namespace
}  // namespace pontiro
