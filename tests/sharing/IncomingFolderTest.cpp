/*
 * Tests switch sharing of the incoming folder on and off through the main window's menu, with the
 * link monitor stopped so only the test's own calls move the state. They check the lab's journal
 * of network calls, its users, shares and rights, the forceguest value in the registry, the lock
 * file in the folder and the folder watcher. Enable sets a handler on the modal loop before the
 * menu click, so the account dialog answers inside its ShowModal. SetCable runs one monitor cycle
 * by hand to stand for a pulled or returned cable. Cases cover XP Home, a cancelled dialog, a
 * moved folder, names outside ASCII, a folder or lock file that is a link, a service name already
 * in use and the order of shutdown.
 */
#include <gtest/gtest.h>

#include "link/LinkManagement.h"
#include "sharing/IncomingFolder.h"
#include "sharing/TfrmUseAccount.h"
#include "support/ProgramTest.h"

namespace pontiro {
namespace {

// The registry key whose forceguest value the switch-on sets to 0 and the switch-off restores.
constexpr const char* kLsa = "SYSTEM\\CurrentControlSet\\Control\\Lsa";

class IncomingFolderTest : public ProgramTest {
 protected:
  // The doubled backslash is part of the path the program uses; every expected call and lab record
  // keeps it as it stands.
  static constexpr const char* kIncoming = "C:\\Program Files\\Pontiro\\\\PontiroIncoming";

  void StartWithMonitorStopped() {
    process.system.arguments = {"-DEBUG"};
    Start();
    // With the monitor stopped, its cycles run only when SetCable calls one.
    frmMain().Link().Monitor().Stop();
  }

  // "Enable incoming folder" from the menu; the dialog answers with the account given (none:
  // the public one), or is closed by its close box.
  void Enable(const std::optional<std::string>& user = std::nullopt, bool confirm = true) {
    TfrmUseAccount& dialog = program().frmUseAccount();
    process.ui.OnModalLoop([&] {
      if (!confirm) {
        // Not confirming calls the close box's handler, so the dialog ends with Cancel.
        dialog.KvButtonTx1Click();
        return;
      }
      if (user) {
        dialog.cbPrivate.Click();
        dialog.eUser.SetText(*user);
        dialog.ePass.SetText("Secret-9");
      } else {
        dialog.cbPublic.Click();
      }
      dialog.KvButtonTx3Click();
    });
    // The same menu item switches sharing on when off, showing the dialog, and off when on, with
    // no dialog; Disable relies on that.
    frmMain().FindMenuItem("Enableincomingfolder1")->Click();
    process.ui.OnModalLoop({});
  }
  void Disable() { frmMain().FindMenuItem("Enableincomingfolder1")->Click(); }
  // The cable is pulled (plugged back in) and the link monitor sees it in one cycle.
  void SetCable(bool plugged) {
    lab->SetMedia(0, plugged);
    frmMain().Link().Monitor().CheckNicStatusCycle();
    // Messages the cycle posted to the window are run before the test checks the state.
    process.ui.ProcessPosted();
  }

  std::set<std::string> Entrants() const { return lab->WhoMayEnter(kIncoming); }
  std::optional<int32_t> ForceGuest() const { return machine.registry.Value(kLsa, "forceguest"); }
  bool LockFileThere() const { return machine.files.FileExists(W(kIncoming) + u"\\lock.ini"); }
  std::string Caption(const char* item) { return frmMain().FindMenuItem(item)->Caption(); }
};

TEST_F(IncomingFolderTest, ThePublicAccountMakesTheCallsInOrderAndOnlyTnNetUserMayEnter) {
  StartWithMonitorStopped();
  const size_t before = lab->Journal().size();
  Enable();
  const std::vector<std::string> all = lab->Journal();
  std::vector<std::string> sharing;
  // Calls from the link's own work (pings, addresses, adapter counts and Set calls) are dropped,
  // and each line is cut before " = " so only the sharing calls and their arguments remain.
  for (size_t i = before; i < all.size(); ++i)
    if (!all[i].starts_with("Ping(") && !all[i].starts_with("AddIP(") && !all[i].starts_with("GetConnectedNicCount(") &&
        !all[i].starts_with("DeleteIP(") && !all[i].starts_with("Set"))
      sharing.push_back(all[i].substr(0, all[i].rfind(" = ")));
  const std::string path = "\"C:\\Program Files\\Pontiro\\\\PontiroIncoming\"";
  // The first switch-on withdraws first; the doubled backslash stays in every call.
  EXPECT_EQ(sharing, (std::vector<std::string>{
                         "RemoveAccessRight(" + path + ", \"tnNetUser\", 1)",
                         "RemoveAccessRight(\"tnSharedFolder$\", \"tnNetUser\", 5)",
                         "DelUser(\"tnNetUser\")",
                         "RemoveSharedFolder(\"tnSharedFolder$\")",
                         "RemoveSharedFolder(\"tnSharedFolder$\")",
                         "RemoveSharedFolder(\"tnSecurFolder$\")",
                         "RemoveSharedFolder(\"tnSecurFolder$\")",
                         "AddUser(\"tnNetUser\", \"***\")",
                         "ShareFolder(\"tnSharedFolder$\", " + path + ")",
                         "RemoveAccessRight(\"tnSharedFolder$\", \"Everyone\", 5)",
                         "RemoveAccessRight(" + path + ", \"Everyone\", 1)",
                         "AddAccessRight(\"tnSharedFolder$\", \"tnNetUser\", 5)",
                         "AddAccessRight(" + path + ", \"tnNetUser\", 1)",
                     }));
  // The public account gets the password this test expects, although the journal masks it.
  EXPECT_EQ(lab->LocalUsers().at("tnNetUser"), "tn47Qe!Kub@82#19$Wor*pp");
  EXPECT_EQ(Entrants(), (std::set<std::string>{"tnNetUser"}));
  EXPECT_TRUE(frmMain().incomingEnabled);
  EXPECT_EQ(Caption("Enableincomingfolder1"), "Disable incoming folder");
  EXPECT_FALSE(frmMain().FindMenuItem("Changeincomingfolder1")->Enabled());
  EXPECT_EQ(ForceGuest(), 0);  // absent before: written as 0
  EXPECT_TRUE(LockFileThere());
  EXPECT_TRUE(frmMain().Incoming().Rights().FolderWatchHeld());

  Disable();
  EXPECT_FALSE(frmMain().incomingEnabled);
  EXPECT_TRUE(Entrants().empty());
  EXPECT_TRUE(lab->LocalUsers().empty());
  EXPECT_FALSE(LockFileThere());
  EXPECT_EQ(ForceGuest(), 0);  // stays 0: nothing was saved
  EXPECT_EQ(Caption("Enableincomingfolder1"), "Enable incoming folder");
  EXPECT_TRUE(frmMain().FindMenuItem("Changeincomingfolder1")->Enabled());
  // The watcher goes on running while sharing is off.
  EXPECT_TRUE(frmMain().Incoming().Rights().FolderWatchHeld());

  // Exit while sharing is on withdraws the rights, removes the share and deletes the lock file.
  Enable();
  Exit();
  EXPECT_TRUE(lab->WhoMayEnter(kIncoming).empty());
  EXPECT_TRUE(lab->LocalShares().empty());
  EXPECT_FALSE(LockFileThere());
}

TEST_F(IncomingFolderTest, ForceGuestAtOneIsRestoredAtSwitchOffAndExit) {
  // forceguest is 1 before the first switch-on, so each switch-off and exit has a value to
  // restore.
  machine.registry.SetValue(kLsa, "forceguest", 1);
  StartWithMonitorStopped();
  Enable();
  EXPECT_EQ(ForceGuest(), 0);
  Disable();
  EXPECT_EQ(ForceGuest(), 1);
  Enable();
  EXPECT_EQ(ForceGuest(), 0);
  Exit();
  EXPECT_EQ(ForceGuest(), 1);
}

TEST_F(IncomingFolderTest, TheOwnAccountGetsTheSecureShareAndTnNetUserNoRights) {
  StartWithMonitorStopped();
  Enable("alice");
  // The own account gets only the secure share. tnNetUser is still made, but holds no right on the
  // folder.
  EXPECT_EQ(lab->LocalShares(), (std::map<std::string, std::string>{{"tnSecurFolder$", kIncoming}}));
  EXPECT_TRUE(lab->LocalUsers().contains("tnNetUser"));
  EXPECT_EQ(Entrants(), (std::set<std::string>{"alice_pn"}));
  EXPECT_EQ(lab->RightHolders(kIncoming, labnet::kFileObject), (std::set<std::string>{"alice_pn"}));
  Disable();
  EXPECT_TRUE(Entrants().empty());
  Exit();
  EXPECT_TRUE(lab->LocalUsers().empty());  // the own account goes at exit
}

TEST_F(IncomingFolderTest, XpHomeLetsEveryoneInAndStartsNoWatcher) {
  process.system.versionEx = OsVersion{5, 1, 2600, 0x200};
  StartWithMonitorStopped();
  Enable();
  // On XP Home, Everyone may enter besides tnNetUser, and no watcher is started.
  EXPECT_EQ(Entrants(), (std::set<std::string>{"Everyone", "tnNetUser"}));
  EXPECT_FALSE(frmMain().Incoming().Rights().FolderWatchHeld());
  Disable();
  // Switching off leaves the rights of "Everyone" alone; the share is gone all the same.
  EXPECT_EQ(lab->RightHolders(kIncoming, labnet::kFileObject), (std::set<std::string>{"Everyone"}));
  EXPECT_TRUE(Entrants().empty());
}

TEST_F(IncomingFolderTest, ACancelledDialogChangesNothingAndCallsNothing) {
  StartWithMonitorStopped();
  const size_t calls = lab->Journal().size();
  Enable(std::nullopt, false);
  EXPECT_FALSE(frmMain().incomingEnabled);
  EXPECT_EQ(Caption("Enableincomingfolder1"), "Enable incoming folder");
  EXPECT_EQ(lab->Journal().size(), calls);
  // A cancelled dialog leaves forceguest unwritten.
  EXPECT_FALSE(ForceGuest().has_value());
}

TEST_F(IncomingFolderTest, ALocationChangedWhileOffIsSharedUntilTheNextSwitchOn) {
  StartWithMonitorStopped();
  machine.files.CreateDirectories(u"D:\\In");
  // The browse dialog answers D:\In. Changing it while off still shares the new folder as
  // tnSharedFolder$, and the switch-on with an own account replaces that share with tnSecurFolder$
  // on the same folder.
  process.shell.ScriptBrowse({}, u"D:\\In");
  frmMain().FindMenuItem("Changeincomingfolder1")->Click();
  EXPECT_EQ(lab->LocalShares(), (std::map<std::string, std::string>{{"tnSharedFolder$", "D:\\In\\PontiroIncoming"}}));
  Enable("alice");
  EXPECT_EQ(lab->LocalShares(), (std::map<std::string, std::string>{{"tnSecurFolder$", "D:\\In\\PontiroIncoming"}}));
}

TEST_F(IncomingFolderTest, APulledCableSwitchesOffAndItsReturnSwitchesOnWithoutTheDialog) {
  StartWithMonitorStopped();
  Enable();
  // A pulled cable switches off and marks resumePending, so the cable's return switches on again
  // without the dialog.
  SetCable(false);
  EXPECT_FALSE(frmMain().incomingEnabled);
  EXPECT_TRUE(frmMain().resumePending);
  EXPECT_TRUE(Entrants().empty());
  EXPECT_FALSE(LockFileThere());

  // A dialog here would find nothing to close it, and the headless loop would say so.
  SetCable(true);
  EXPECT_TRUE(frmMain().incomingEnabled);
  EXPECT_FALSE(frmMain().resumePending);
  EXPECT_EQ(Entrants(), (std::set<std::string>{"tnNetUser"}));
  // The resumed switch-on is logged.
  EXPECT_NE(ReadLog().find("Resume incoming by timer....."), std::string::npos);
  EXPECT_EQ(Caption("Enableincomingfolder1"), "Disable incoming folder");
}

TEST_F(IncomingFolderTest, ABaseFolderOutsideASCIIIsSharedGrantedAndWatchedUnderItsRealName) {
  struct Case {
    bool japanese;
    std::string configured;  // as the ANSI configuration file holds it
    std::string base;        // the folder's real name
  };
  // Each case pairs the bytes the ANSI configuration holds with the folder's real name; the second
  // case switches the machine to Japanese text first, so its bytes are read in that code page.
  for (const Case& c : {Case{false, "C:\\\x80uro", "C:\\\u20ACuro"}, Case{true, "C:\\\x8B\xA4\x97\x4C", "C:\\\u5171\u6709"}}) {
    if (c.japanese) machine.text.UseJapanese();
    machine.files.CreateDirectories(W(c.base));
    WriteConfig({"[SYSTEM]", "IncomingFolder=" + c.configured});
    StartWithMonitorStopped();
    const std::string folder = c.base + "\\PontiroIncoming";
    EXPECT_EQ(frmMain().incomingBase, W(c.base));
    // The menu caption shows the configured bytes unchanged.
    EXPECT_EQ(Caption("Changeincomingfolder1"), "Change incoming folder: " + c.configured);
    Enable();
    EXPECT_EQ(lab->LocalShares(), (std::map<std::string, std::string>{{"tnSharedFolder$", folder}}));
    EXPECT_EQ(lab->WhoMayEnter(folder), (std::set<std::string>{"tnNetUser"}));
    EXPECT_TRUE(machine.files.FileExists(W(folder) + u"\\lock.ini"));
    // The watch path is the full folder name with a trailing backslash.
    EXPECT_EQ(frmMain().Incoming().Rights().WatchPath(), W(folder) + u"\\");
    Exit();
    EXPECT_TRUE(lab->LocalShares().empty());
    EXPECT_TRUE(lab->RightHolders(folder, labnet::kFileObject).empty()) << c.base;
  }
}

TEST_F(IncomingFolderTest, AnIncomingFolderThatIsALinkIsRefusedAndNothingChanges) {
  machine.files.CreateDirectories(W(kIncoming));
  // The folder exists but carries the reparse point attribute.
  machine.files.SetAttributes(W(kIncoming), kAttributeDirectory | kAttributeReparsePoint);
  StartWithMonitorStopped();
  const size_t calls = lab->Journal().size();
  frmMain().FindMenuItem("Enableincomingfolder1")->Click();
  ASSERT_EQ(process.messageBoxes.Shown().size(), 1u);
  EXPECT_EQ(process.messageBoxes.Shown()[0].text,
            "The incoming folder \"" + std::string(kIncoming) +
                "\" is a link to another place. It is not shared; remove the link or choose another folder.");
  EXPECT_FALSE(frmMain().incomingEnabled);
  EXPECT_EQ(Caption("Enableincomingfolder1"), "Enable incoming folder");
  // The refusal comes before any lab call, forceguest write or lock file.
  EXPECT_EQ(lab->Journal().size(), calls);
  EXPECT_FALSE(ForceGuest().has_value());
  EXPECT_FALSE(LockFileThere());
}

// A configured service name that is already an account of this computer was not made by the
// program: it is never deleted, re-created with the public password or stripped of its rights,
// neither at a switch-on, at a switch-off nor at exit.
TEST_F(IncomingFolderTest, AServiceNameThatIsAnExistingAccountIsRefusedAndNeverTouched) {
  // bob is a real account; the program's list of local accounts names it, and both "bob" and "BOB"
  // are refused, so the match ignores case.
  lab->AddUser(u"bob", u"BobsOwn-1");
  process.system.localAccounts = {u"bob", u"tnNetUser"};
  for (const char* configured : {"bob", "BOB"}) {
    SCOPED_TRACE(configured);
    WriteConfig({"[SYSTEM]", std::string("SERVICE_ACCOUNT_USER=") + configured, "USER_DEFINED_USER=alice",
                 "USER_DEFINED_PUBLIC=0"});
    StartWithMonitorStopped();
    // The refusal is known from the start, before the menu is clicked.
    EXPECT_TRUE(frmMain().Incoming().ServiceRefused());
    const size_t before = lab->Journal().size();
    const size_t boxes = process.messageBoxes.Shown().size();
    frmMain().FindMenuItem("Enableincomingfolder1")->Click();  // no dialog: nothing would close it
    ASSERT_EQ(process.messageBoxes.Shown().size(), boxes + 1);
    EXPECT_EQ(process.messageBoxes.Shown().back().text,
              "The service account \"" + std::string(configured) +
                  "\" (SERVICE_ACCOUNT_USER) is an existing account of this computer. The incoming folder is not "
                  "shared, so that this account is neither replaced nor deleted; configure a name that is not in use.");
    EXPECT_EQ(process.messageBoxes.Shown().back().icon, MessageIcon::Error);
    EXPECT_FALSE(frmMain().incomingEnabled);
    EXPECT_EQ(Caption("Enableincomingfolder1"), "Enable incoming folder");
    EXPECT_EQ(lab->Journal().size(), before);
    EXPECT_FALSE(ForceGuest().has_value());

    // Switching off while sharing is already off must not touch the account either.
    frmMain().Incoming().SetIncomingState(false);  // as a link loss or a suspend switches off
    Exit();
    std::vector<std::string> accountCalls;
    const std::vector<std::string> all = lab->Journal();
    // Only account and rights calls made after the refused click are kept.
    for (size_t i = before; i < all.size(); ++i)
      if (all[i].find("User(") != std::string::npos || all[i].find("AccessRight(") != std::string::npos)
        accountCalls.push_back(all[i].substr(0, all[i].rfind(" = ")));
    // Only the own account the dialog remembers is deleted at exit, as always.
    EXPECT_EQ(accountCalls, (std::vector<std::string>{"DelUser(\"alice_pn\")"}));
    EXPECT_EQ(lab->LocalUsers().at("bob"), "BobsOwn-1");
  }
}

// A configured name that is no account yet, and the default name (the program's own, made on
// every PC that runs it), are made, granted and deleted as before.
TEST_F(IncomingFolderTest, AServiceNameThatIsNoAccountYetOrTheDefaultIsUsedAsBefore) {
  // tnNetUser is a local account here too, but as the default name it is made and deleted as
  // usual.
  process.system.localAccounts = {u"bob", u"tnNetUser"};
  for (const char* configured : {"carl", "tnNetUser"}) {
    SCOPED_TRACE(configured);
    WriteConfig({"[SYSTEM]", std::string("SERVICE_ACCOUNT_USER=") + configured});
    StartWithMonitorStopped();
    EXPECT_FALSE(frmMain().Incoming().ServiceRefused());
    Enable();
    EXPECT_TRUE(frmMain().incomingEnabled);
    EXPECT_EQ(Entrants(), (std::set<std::string>{configured}));
    Exit();
    // The account is deleted at exit under the configured name.
    EXPECT_EQ(Journal("DelUser").back(), "DelUser(\"" + std::string(configured) + "\") = 0");
    EXPECT_TRUE(lab->LocalUsers().empty());
  }
}

TEST_F(IncomingFolderTest, ALockFileThatWasThereIsHeldButNeitherEmptiedNorDeleted) {
  machine.files.CreateDirectories(W(kIncoming));
  // A lock file that was already in the folder, with content of its own.
  machine.files.WriteFile(W(kIncoming) + u"\\lock.ini", "someone else's");
  StartWithMonitorStopped();
  Enable();
  EXPECT_TRUE(frmMain().Incoming().LockHeld());
  EXPECT_TRUE(machine.files.Held(W(kIncoming) + u"\\lock.ini"));
  Disable();
  // After the switch-off the file keeps its content and stays in place.
  EXPECT_EQ(machine.files.ReadFile(W(kIncoming) + u"\\lock.ini"), "someone else's");

  // A link in its place is not opened at all.
  machine.files.SetAttributes(W(kIncoming) + u"\\lock.ini", kAttributeArchive | kAttributeReparsePoint);
  Enable();
  // Sharing still switches on, only without holding the lock file.
  EXPECT_TRUE(frmMain().incomingEnabled);
  EXPECT_FALSE(frmMain().Incoming().LockHeld());
  EXPECT_EQ(machine.files.ReadFile(W(kIncoming) + u"\\lock.ini"), "someone else's");
}

TEST_F(IncomingFolderTest, ALocationChosenWhileTheCableCameBackIsRefusedAndEverythingStaysOnOneFolder) {
  StartWithMonitorStopped();
  Enable();
  SetCable(false);
  ASSERT_TRUE(frmMain().resumePending);

  machine.files.CreateDirectories(u"D:\\New");
  process.shell.ScriptBrowse({}, u"D:\\New");
  // The cable comes back while the folder dialog is open: the monitor switches sharing on.
  process.shell.WhileBrowsing([&] { SetCable(true); });
  frmMain().FindMenuItem("Changeincomingfolder1")->Click();
  process.ui.ProcessPosted();

  EXPECT_TRUE(frmMain().incomingEnabled);
  ASSERT_EQ(process.messageBoxes.Shown().size(), 1u);
  EXPECT_NE(process.messageBoxes.Shown()[0].text.find("was not changed"), std::string::npos);
  // The base stays the program folder, and the new location is not written to the configuration.
  EXPECT_EQ(frmMain().incomingBase, std::u16string(kFolder));
  EXPECT_EQ(ReadConfig().find("IncomingFolder=D:"), std::string::npos);
  EXPECT_EQ(lab->LocalShares(), (std::map<std::string, std::string>{{"tnSharedFolder$", kIncoming}}));
  EXPECT_EQ(frmMain().Incoming().Rights().WatchPath(), W(kIncoming) + u"\\");
  EXPECT_EQ(Entrants(), (std::set<std::string>{"tnNetUser"}));
}

TEST_F(IncomingFolderTest, ExitStopsTheFolderThreadsBeforeTheWindowCloses) {
  StartWithMonitorStopped();
  Enable();
  ASSERT_TRUE(frmMain().Incoming().Rights().FolderWatchHeld());
  // The Exit menu item stops the folder watcher before the application ends.
  frmMain().FindMenuItem("Exit2")->Click();
  EXPECT_FALSE(frmMain().Incoming().Rights().FolderWatchHeld());
  EXPECT_TRUE(program().App().Terminated());

  // The monitor may still bring sharing back after a cable's return before the window goes: the
  // folder is shared again, but no watcher starts.
  frmMain().resumePending = true;
  // After the application has ended, a switch-on still shares the folder but starts no watcher.
  ASSERT_EQ(frmMain().SetIncomingState(true), IncomingFolder::kSwitched);
  EXPECT_FALSE(frmMain().Incoming().Rights().FolderWatchHeld());
  EXPECT_EQ(machine.files.ActiveWatches(), 0u);
  // Nor does a quiet period that ends now start a pass.
  frmMain().Incoming().Rights().RestartQuietPeriod();
  // Advancing past the quiet period starts no change of security.
  process.ui.Advance(std::chrono::milliseconds(RightsPropagation::kQuietPeriodMs));
  EXPECT_FALSE(frmMain().Incoming().Rights().ChangeSecurityHeld());
}

}  // namespace
}  // namespace pontiro
