// The system checks, by version, suite and metric.
#include <gmock/gmock.h>

#include "app/SystemChecks.h"
#include "platform/headless/HeadlessMachine.h"

namespace pontiro {
namespace {

TEST(SystemChecksTest, EditionsAndFamiliesFollowVersionSuiteAndMetric) {
  struct Case {
    const char* name;
    std::optional<OsVersion> version;
    std::optional<OsVersion> versionEx;
    int mediaCenter;
    bool vista, mediaCenterEdition, home;
  };
  // Home detection depends on the extended version's suite value. The media-center edition needs
  // version 5.1 and a nonzero metric. Version 6 counts as Vista or later whatever the metric. When
  // both version queries fail, every check is false, even with the metric set.
  const Case cases[] = {
      {"XP Professional", OsVersion{5, 1}, OsVersion{5, 1, 0, 0x100}, 0, false, false, false},
      {"XP Home", OsVersion{5, 1}, OsVersion{5, 1, 0, 0x300}, 0, false, false, true},
      {"XP Media Center", OsVersion{5, 1}, OsVersion{5, 1, 0, 0}, 1, false, true, false},
      {"Vista Home Premium", OsVersion{6, 0}, OsVersion{6, 0, 0, 0x200}, 1, true, false, false},
      {"queries fail", std::nullopt, std::nullopt, 1, false, false, false},
  };
  for (const Case& c : cases) {
    HeadlessMachine machine;
    // Each case gets a fresh machine and log, so the log check sees only that case's writes.
    machine.files.CreateDirectories(u"C:\\P");
    DebugLog log(machine.files, machine.clock, u"C:\\P\\");
    log.Enable();
    HeadlessSystemInfo system;
    system.version = c.version;
    system.versionEx = c.versionEx;
    system.mediaCenterMetric = c.mediaCenter;
    EXPECT_EQ(IsVistaOrLater(system), c.vista) << c.name;
    EXPECT_EQ(IsXpMediaCenter(system), c.mediaCenterEdition) << c.name;
    EXPECT_EQ(IsXpHomeEdition(system, log), c.home) << c.name;
    // In these cases the "Is Home Edition..." line is in the log exactly when the home check
    // returns true.
    EXPECT_EQ(machine.files.ReadFile(u"C:\\P\\debug.log").value_or("").find("Is Home Edition...") != std::string::npos,
              c.home)
        << c.name;
  }
}

}  // namespace
}  // namespace pontiro
