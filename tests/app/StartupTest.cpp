// Start-up, the refusals and shutdown of the program on a headless machine.
#include <gmock/gmock.h>

#include "app/ProcessEntry.h"
#include "support/ProgramTest.h"

namespace pontiro {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Start, Exit, Journal, WriteConfig and the headless process and machine come from ProgramTest.
class StartupTest : public ProgramTest {};

TEST_F(StartupTest, StartPutsTheIconUpAndKeepsTheProgramRunning) {
  Start();
  EXPECT_FALSE(process.ui.Quitting());
  ASSERT_EQ(machine.notifyArea.Icons().size(), 1u);
  // One icon, showing the disconnected picture net_d.ico from the Res folder under the program
  // folder.
  EXPECT_EQ(machine.notifyArea.IconFile(machine.notifyArea.Icons()[0].icon), std::u16string(kFolder) + u"Res\\net_d.ico");
  EXPECT_EQ(frmMain().computerName, "PONTIRO-PC");
  // The main window is kept at zero width and height, so it is never seen on screen.
  EXPECT_EQ(frmMain().Bounds().Width(), 0);
  EXPECT_EQ(frmMain().Bounds().Height(), 0);
}

// The tray program leaves the focus where the user has it; a dialog it opens later takes it.
TEST_F(StartupTest, TheMainWindowIsShownWithoutTakingTheFocus) {
  Program& program = Start();
  program.App().Run();
  EXPECT_TRUE(frmMain().Visible());
  // After Run has shown the main window, the foreground is still 0: nothing was activated. The
  // later dialog does take the foreground.
  EXPECT_EQ(process.ui.Foreground(), 0u);
  program.frmPCList().Show();
  EXPECT_EQ(process.ui.Foreground(), program.frmPCList().Handle());
}

TEST_F(StartupTest, SecondInstanceEndsSilentlyAndLeavesTheFirstUndisturbed) {
  // The first copy runs its message loop on another thread of the test's machine.
  HeadlessProcess second(machine);
  second.system.modulePath = process.system.modulePath;
  // Creating the named mutex first means the second process finds it already existing.
  auto first = machine.mutexes.CreateOwned("KORVAT_TESSEL_NET_0228943447#3835");
  ASSERT_FALSE(first->AlreadyExisted());

  // ProcessEntry returns 0 with no message box, no library loaded and no notify-area call.
  EXPECT_EQ(ProcessEntry(second.services), 0);
  EXPECT_THAT(second.messageBoxes.Shown(), IsEmpty());
  EXPECT_THAT(second.libraries.Loads(), IsEmpty());
  EXPECT_THAT(machine.notifyArea.Calls(), IsEmpty());
  // The mutex still exists because the first owner keeps holding it.
  EXPECT_TRUE(machine.mutexes.Exists("KORVAT_TESSEL_NET_0228943447#3835"));
}

TEST_F(StartupTest, TheMutexIsTakenBeforeThePlatformIsMade) {
  int starts = 0;
  {
    auto first = machine.mutexes.CreateOwned("KORVAT_TESSEL_NET_0228943447#3835");
    // With the mutex held elsewhere, ProcessEntry returns before calling the start function.
    EXPECT_EQ(ProcessEntry(process.services.mutexes, [&] { ++starts; }), 0);
    EXPECT_EQ(starts, 0) << "a second start makes nothing, no window among it";
  }
  // The first owner has left its scope, so the mutex is free. The start function now runs once,
  // and the mutex exists for as long as it runs.
  EXPECT_EQ(ProcessEntry(process.services.mutexes, [&] {
              ++starts;
              EXPECT_TRUE(machine.mutexes.Exists("KORVAT_TESSEL_NET_0228943447#3835")) << "held while the program runs";
            }),
            0);
  EXPECT_EQ(starts, 1);
}

TEST_F(StartupTest, ProcessEntryRunsTheProgramUntilItIsClosedAndReleasesTheMutex) {
  // On idle, the system close command with parameter 153 is sent to the main window; TrayTest
  // shows that only this pair ends the program, so the loop returns.
  process.ui.OnIdle([&] { process.ui.SendMessage(process.ui.FindWindow("TfrmMain"), kWmSysCommand, kScClose, 153); });
  EXPECT_EQ(ProcessEntry(process.services), 0);
  EXPECT_THAT(process.messageBoxes.Shown(), IsEmpty());
  // On return, the icon has been removed and the mutex released.
  EXPECT_THAT(machine.notifyArea.Icons(), IsEmpty());
  EXPECT_FALSE(machine.mutexes.Exists("KORVAT_TESSEL_NET_0228943447#3835"));
}

TEST_F(StartupTest, NonAdministratorIsToldOnceAndNothingIsChanged) {
  // A token with only the Users group is not an administrator. The media-center metric and the
  // stale context set up stale work that a full start would do, and none of it may happen.
  process.system.tokenGroups = std::vector<SecurityId>{HeadlessSystemInfo::Users()};
  process.system.mediaCenterMetric = 1;
  WriteConfig({"[SYSTEM]", "NTEContext0=5"});
  Start();
  const auto shown = process.messageBoxes.Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "You must be an administrator to execute KORVAT Pontiro.");
  EXPECT_EQ(shown[0].caption, "KORVAT Pontiro");
  EXPECT_EQ(shown[0].icon, MessageIcon::Error);
  // The refusal asks the message loop to quit.
  EXPECT_TRUE(process.ui.Quitting());
  Exit();
  EXPECT_THAT(machine.notifyArea.Calls(), IsEmpty());
  // An empty journal means no network-library call was made.
  EXPECT_THAT(Journal(), IsEmpty());
  // The language library is loaded before the administrator check.
  EXPECT_EQ(process.libraries.Loads().size(), 1u);  // the language library only
}

TEST_F(StartupTest, AdministratorTokenFailureCountsAsNoAdministrator) {
  // Token groups that cannot be read count as no administrator group.
  process.system.tokenGroups = std::nullopt;
  Start();
  EXPECT_EQ(process.messageBoxes.Shown().size(), 1u);
}

TEST_F(StartupTest, MissingNetworkLibraryIsReportedAndNothingElseHappens) {
  // Without the network library, one message is shown and the program quits; Exit adds no second
  // message.
  machine.files.DeleteFile(std::u16string(kFolder) + u"KvNetlib.dll");
  Start();
  const auto shown = process.messageBoxes.Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Load KvNetlib.dll failed.");
  EXPECT_EQ(shown[0].caption, "KORVAT Pontiro");
  EXPECT_TRUE(process.ui.Quitting());
  Exit();
  EXPECT_THAT(machine.notifyArea.Calls(), IsEmpty());
  EXPECT_EQ(process.messageBoxes.Shown().size(), 1u);
}

TEST_F(StartupTest, NetworkLibraryIsLoadedFromTheProgramFolderOnly) {
  Start();
  // The language library loads first, then the network library, each by its full path in the
  // program folder.
  EXPECT_THAT(process.libraries.Loads(),
              ElementsAre(std::u16string(kFolder) + u"KvMultiLang.dll", std::u16string(kFolder) + u"KvNetlib.dll"));
}

TEST_F(StartupTest, TheDebugLogSaysWhichBuildOfTheNetworkLibraryRuns) {
  struct Case {
    std::string description;
    std::string line;
  };
  // The library's version description is logged after "KvNetlib.dll: "; an empty description is
  // logged as fixed text instead.
  const Case cases[] = {
      {"KORVAT Pontiro network helper library (lab network, no real changes)",
       "KvNetlib.dll: KORVAT Pontiro network helper library (lab network, no real changes)"},
      {"", "KvNetlib.dll: no version description"},
  };
  for (const Case& c : cases) {
    HeadlessMachine otherMachine;
    HeadlessProcess p(otherMachine);
    p.system.modulePath = std::u16string(kFolder) + u"Pontiro.exe";
    p.system.arguments = {"-DEBUG"};
    otherMachine.files.CreateDirectories(kFolder);
    // The file only has to exist; the library registered below supplies the behavior.
    otherMachine.files.WriteFile(std::u16string(kFolder) + u"KvNetlib.dll", "MZ");
    p.libraries.Register("KvNetlib.dll", {}, c.description);
    // Constructing Program runs start-up. With -DEBUG the line is written to debug.log in the
    // module's folder.
    Program program(p.services);  // no icons here: start-up stops right after the library
    const std::string log = otherMachine.files.ReadFile(std::u16string(kFolder) + u"debug.log").value_or("");
    EXPECT_NE(log.find(": " + c.line + "\r\n"), std::string::npos) << log;
  }
}

TEST_F(StartupTest, DebugSwitchIsFoundInAnyArgumentInAnyCase) {
  struct Case {
    std::vector<std::string> arguments;
    std::string modulePath;
    bool logging;
  };
  // The switch is "-debug" found anywhere, in any case, inside a single argument or inside the
  // module path. "DEBUG" without the dash, or the text split over two arguments, does not count.
  const Case cases[] = {
      {{}, "", false},
      {{"-DEBUG"}, "", true},
      {{"-debug"}, "", true},
      {{"x-DeBuGy"}, "", true},
      {{"/x-Debug"}, "", true},
      {{"DEBUG"}, "", false},
      {{"-DEBU", "G"}, "", false},
      {{}, "C:\\tools-debug\\Pontiro.exe", true},
  };
  for (const Case& c : cases) {
    HeadlessMachine otherMachine;
    HeadlessProcess p(otherMachine);
    p.system.arguments = c.arguments;
    if (!c.modulePath.empty()) p.system.modulePath = W(c.modulePath);
    Program program(p.services);  // no network library here: start-up ends early, after the switch
    EXPECT_EQ(program.Log().Enabled(), c.logging) << ::testing::PrintToString(c.arguments) << c.modulePath;
  }
}

TEST_F(StartupTest, StaleContextsFromEarlierRunsAreRemovedAndTheKeysStay) {
  // The cases show the rules. Keys containing NTEContext with exactly that case match, even with a
  // prefix. Values that parse to nonzero are removed, in key order. Zero, non-numbers and keys in
  // other cases are skipped. 0x1F is removed as 31.
  WriteConfig({"[SYSTEM]", "NTEContext0=0", "NTEContext1=5", "xNTEContext=7", "ntecontext2=9", "NTEContext3=abc",
               "NTEContext4=0x1F"});
  Start();
  EXPECT_THAT(Journal("DeleteIP"), ElementsAre(HasSubstr("DeleteIP(5)"), HasSubstr("DeleteIP(7)"), HasSubstr("DeleteIP(31)")));
  // Removal leaves the keys in the file untouched.
  for (const char* key : {"NTEContext0=0", "NTEContext1=5", "xNTEContext=7"}) EXPECT_THAT(ReadConfig(), HasSubstr(key));
}

TEST_F(StartupTest, WithoutConfigurationFileNothingIsRemovedAndNoFileIsMade) {
  Start();
  EXPECT_THAT(Journal("DeleteIP"), IsEmpty());
  // With no configuration file, nothing is removed, no file is made, and the incoming base is the
  // program folder.
  EXPECT_FALSE(machine.files.FileExists(kConfigPath));
  EXPECT_EQ(frmMain().incomingBase, kFolder);
}

TEST_F(StartupTest, IncomingBaseComesFromTheConfigurationWhenTheFolderExists) {
  struct Case {
    std::string configured;
    bool exists;
    std::string expected;
  };
  // The configured folder is used only when it exists; otherwise the program folder is used. The
  // menu caption shows whichever base was chosen.
  const Case cases[] = {
      {"D:\\Shared", true, "D:\\Shared"},
      {"D:\\Gone", false, U8(kFolder)},
      {"", false, U8(kFolder)},
  };
  for (const Case& c : cases) {
    if (c.exists) machine.files.CreateDirectories(W(c.configured));
    WriteConfig({"[SYSTEM]", "IncomingFolder=" + c.configured});
    Start();
    EXPECT_EQ(frmMain().incomingBase, W(c.expected));
    EXPECT_EQ(frmMain().FindMenuItem("Changeincomingfolder1")->Caption(), "Change incoming folder: " + c.expected);
    Exit();
  }
}

TEST_F(StartupTest, FirewallStateIsSavedAndRestoredOnlyOnMediaCenter) {
  // The firewall starts off (0); the link preparation switches it on (1); exit brings back the 0.
  for (int metric : {0, 1}) {
    // The scenario starts with the firewall setting at 0.
    UseScenario("adapter 0 media on\noption xpfirewall 0\n");
    process.system.mediaCenterMetric = metric;
    Start();
    // The firewall state is saved only when the media-center metric is nonzero.
    EXPECT_EQ(frmMain().xpFirewallSaved, metric != 0);
    ASSERT_EQ(frmMain().PrepareLink(), 0);
    Exit();
    if (metric) {
      // Preparation sets 1, and exit restores the 0 saved at start-up.
      EXPECT_THAT(Journal("SetXpFirewall"), ElementsAre("SetXpFirewall(1) = 0", "SetXpFirewall(0) = 0"));
      EXPECT_EQ(Journal("GetXpFirewall").size(), 2u) << "at start-up and in the preparation";
    } else {
      EXPECT_THAT(Journal("SetXpFirewall"), IsEmpty());
      EXPECT_THAT(Journal("GetXpFirewall"), IsEmpty());
    }
  }
}

TEST_F(StartupTest, AnErrorInsideStartUpIsShownAndSkipsTheRemainingSteps) {
  // Deleting the icon file makes start-up fail at the icon. The stale context configured here must
  // survive, because its removal comes later in start-up.
  machine.files.DeleteFile(std::u16string(kFolder) + u"Res\\net_d.ico");
  WriteConfig({"[SYSTEM]", "NTEContext0=5"});
  Start();
  const auto shown = process.messageBoxes.Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_THAT(shown[0].text, HasSubstr("net_d.ico"));
  EXPECT_EQ(shown[0].caption, "KORVAT Pontiro");
  // The message is shown, but the program keeps running.
  EXPECT_FALSE(process.ui.Quitting()) << "the program keeps running";
  EXPECT_THAT(machine.notifyArea.Calls(), IsEmpty());
  EXPECT_THAT(Journal("DeleteIP"), IsEmpty());
  // computerName is still empty, so the steps after the icon never ran.
  EXPECT_EQ(frmMain().computerName, "");
  Exit();
  // Shutdown removes no icon that was never added.
  EXPECT_THAT(machine.notifyArea.Calls(), IsEmpty()) << "shutdown removes no icon that was never added";
}

TEST_F(StartupTest, ExitRemovesTheAddedAddressesInTheOrderTheyWereAdded) {
  Start();
  // Contexts are removed in list order: 12, then 4.
  frmMain().linkContexts = {"12", "4"};
  Exit();
  EXPECT_THAT(Journal("DeleteIP"), ElementsAre(HasSubstr("DeleteIP(12)"), HasSubstr("DeleteIP(4)")));
  EXPECT_THAT(machine.notifyArea.Icons(), IsEmpty());
}

TEST_F(StartupTest, ExitWithoutAddressesCallsNoDeleteIP) {
  Start();
  Exit();
  // With no contexts and the metric at its default, exit calls neither DeleteIP nor SetXpFirewall.
  EXPECT_THAT(Journal("DeleteIP"), IsEmpty());
  EXPECT_THAT(Journal("SetXpFirewall"), IsEmpty());
}

}  // namespace
}  // namespace pontiro
