/*
 * Tests of the peer list's Open button against a lab scenario in which PC-2 shares a secured
 * folder with an account and PC-3 shares an open folder. Fill puts peers into the list. Open
 * installs a modal-loop callback that answers each login dialog, presses Open, and waits for the
 * command runner's thread. The helpers then read back the "NetUse" logon journal, the hidden "net"
 * runs, the shell executions, the runner's batch requests and the item tags. The cases cover both
 * OS paths, the mark that spares a second logon, refusals made before anything is sent, and the
 * code-page conversion of typed text.
 */
#include <gtest/gtest.h>

#include "peers/TfrmAskAccount.h"
#include "peers/TfrmPCList.h"
#include "sharing/TfrmUseAccount.h"
#include "support/FakeCommandRunner.h"
#include "support/FakeLanguageLibrary.h"
#include "support/ProgramTest.h"

namespace pontiro {
namespace {

// Once a peer has been opened, this bit is ORed into its item data while its other bits are kept
// (1 | kMark). A peer that already carries the bit opens with no dialog and no logon.
constexpr uint32_t kMark = 1u << 24;
// The test uses this string only to check that it never reaches the log; the expected batch
// carries it with a caret before "!".
constexpr const char* kServicePassword = "tn47Qe!Kub@82#19$Wor*pp";

class PeerOpeningTest : public ProgramTest {
 protected:
  PeerOpeningTest() {
    process.system.arguments = {"-DEBUG"};
    // The expected logons show the program adding "_pn" to the typed user, so a typed "bob" logs
    // on as bob_pn.
    UseScenario(std::string("adapter 0 media on\n") +
                "host 192.168.123.3 answers name PC-2 shares tnSecurFolder$ account bob_pn Right-1\n" +
                "host 192.168.123.4 answers name PC-3 shares tnSharedFolder$\n");
  }

  // This version selects the path that hands a batch to the runner; without it, the folder is
  // opened through the shell.
  void UseVista() { process.system.version = OsVersion{6, 1, 7601, 0}; }

  struct Peer {
    std::string name;
    // Stored as the item's data. In the expected logons, a tag of 0 takes the login dialog and
    // tnSecurFolder$, and a tag of 1 takes tnSharedFolder$ with tnNetUser.
    uint32_t tag = 0;
    bool selected = true;
  };
  // Fills the peer list as a search would, the first peer current, and selects the peers asked.
  void Fill(const std::vector<Peer>& peers) {
    ListBox& list = program().frmPCList().lbPCList;
    list.Clear();
    for (const Peer& peer : peers) list.AddItem(peer.name, peer.tag);
    // The list sorts its items, so selection is set by name rather than by the order of `peers`.
    list.SetItemIndex(0);
    for (const Peer& peer : peers) list.SetSelected(IndexOf(peer.name), peer.selected);
  }
  int IndexOf(const std::string& name) {
    ListBox& list = program().frmPCList().lbPCList;
    for (int i = 0; i < list.Count(); ++i)
      if (list.Item(i) == name) return i;
    // TagOf passes this -1 to ItemData unchecked, so call it only with names that are in the list.
    return -1;
  }
  uint32_t TagOf(const std::string& name) { return program().frmPCList().lbPCList.ItemData(IndexOf(name)); }

  // Presses "Open"; each login dialog shown gets the next of `typed` (user and password, then
  // "Ok"), or "Cancel" when none is left.
  void Open(std::vector<std::pair<std::string, std::string>> typed = {}) {
    TfrmAskAccount& dialog = program().frmAskAccount();
    HeadlessControlHost& input = *process.controlHosts.HostOf(dialog.Handle());
    size_t next = 0;
    process.ui.OnModalLoop([&] {
      titles.push_back(dialog.lblTitle.Text());
      if (next < typed.size()) {
        // Each dialog must open empty, which shows the program clears the fields between peers.
        EXPECT_EQ(dialog.eUser.Text(), "");
        EXPECT_EQ(dialog.ePass.Text(), "");
        input.Type(typed[next].first);
        input.PressKey(kKeyTab);
        input.Type(typed[next].second);
        ++next;
        dialog.KvButtonTx3.Click();
      } else {
        // Once the answers run out, each further dialog is cancelled.
        dialog.KvButtonTx2.Click();
      }
      ++shown;
    });
    program().frmPCList().kvOpenClick();
    // The callback holds `typed` and `next` by reference, so it must be removed before they go out
    // of scope.
    process.ui.OnModalLoop({});
    // The hand-overs to the command runner are answered on a thread of their own.
    program().frmPCList().Runner().WaitUntilIdle();
  }

  std::vector<std::string> NetUses() const { return Journal("NetUse"); }
  // Every hidden run of a system program, as (program, parameters).
  std::vector<std::pair<std::string, std::string>> HiddenRuns() const {
    std::vector<std::pair<std::string, std::string>> runs;
    for (const auto& run : process.shell.HiddenRuns()) runs.emplace_back(run.program, run.parameters);
    return runs;
  }
  const std::vector<HeadlessShell::Execution>& Opened() const { return process.shell.Executions(); }

  size_t shown = 0;
  std::vector<std::string> titles;
  // Every test that looks at it expects this batch file never to be left on disk.
  const std::u16string kBatch = std::u16string(kFolder) + u"or.bat";
};

// The three hidden "net use /delete" runs expected for each opened peer, in this fixed share
// order.
std::vector<std::pair<std::string, std::string>> Deletions(const std::string& host) {
  std::vector<std::pair<std::string, std::string>> runs;
  for (const char* share : {"IPC$", "tnSecurFolder$", "tnSharedFolder$"})
    runs.emplace_back("net", "use \\\\" + host + "\\" + share + " /delete");
  return runs;
}

TEST_F(PeerOpeningTest, WithoutACurrentItemOpenIsOnlyDisabled) {
  Start();
  Fill({{"PC-3", 1}});
  TfrmPCList& pcList = program().frmPCList();
  pcList.lbPCList.SetItemIndex(-1);
  // With no current item, Open only disables the button, even though an item is selected.
  pcList.lbPCList.SetSelected(0, true);  // selected, yet not current
  pcList.kvOpen.SetEnabled(true);
  Open();
  EXPECT_FALSE(pcList.kvOpen.Enabled());
  EXPECT_TRUE(NetUses().empty());
  EXPECT_TRUE(HiddenRuns().empty());
  EXPECT_EQ(TagOf("PC-3"), 1u);
}

TEST_F(PeerOpeningTest, BothKindsOpenInListOrderThroughTheRunnerOnVista) {
  UseVista();
  Start();
  FakeCommandRunner runner(machine, process, kFolder);
  // PC-9 is not selected, so it is not opened and its tag is left alone.
  Fill({{"PC-3", 1}, {"PC-9", 1, false}, {"PC-2", 0}});  // the list sorts them: PC-2, PC-3, PC-9
  const int64_t before = machine.clock.NowMs();
  Open({{"bob", "Right-1"}});

  EXPECT_EQ(titles, (std::vector<std::string>{"PC-2 need logon."}));
  std::vector<std::pair<std::string, std::string>> deletions = Deletions("PC-2");
  for (const auto& run : Deletions("PC-3")) deletions.push_back(run);
  EXPECT_EQ(HiddenRuns(), deletions);
  // The fake clock advances exactly 400 ms over the whole open of the two peers.
  EXPECT_EQ(machine.clock.NowMs() - before, 400);
  EXPECT_EQ(NetUses(), (std::vector<std::string>{
                           "NetUse(\"\\\\PC-2\\tnSecurFolder$\", \"bob_pn\", \"***\", 0) = 0",
                           "NetUse(\"\\\\PC-3\\tnSharedFolder$\", \"tnNetUser\", \"***\", 0) = 0"}));
  ASSERT_EQ(runner.Requests().size(), 2u);
  // The batch runs delete, then logon (password, then /USER:), then explorer, joined by CRLF with
  // no final line end.
  EXPECT_EQ(runner.Requests()[0].batch,
            "net use \\\\PC-2\\tnSecurFolder$ /delete\r\n"
            "net use \\\\PC-2\\tnSecurFolder$ Right-1 /USER:bob_pn\r\n"
            "explorer \\\\PC-2\\tnSecurFolder$");
  EXPECT_EQ(runner.Requests()[1].batch,
            "net use \\\\PC-3\\tnSharedFolder$ /delete\r\n"
            "net use \\\\PC-3\\tnSharedFolder$ tn47Qe^!Kub@82#19$Wor*pp /USER:tnNetUser\r\n"
            "explorer \\\\PC-3\\tnSharedFolder$");
  EXPECT_FALSE(machine.files.FileExists(kBatch));
  // Explorer runs from the batch on this path, so the shell opens nothing.
  EXPECT_TRUE(Opened().empty());
  EXPECT_EQ(TagOf("PC-2"), kMark);
  EXPECT_EQ(TagOf("PC-3"), 1u | kMark);
  EXPECT_EQ(TagOf("PC-9"), 1u);  // not selected

  const std::string log = ReadLog();
  EXPECT_NE(log.find("Logon is \\\\PC-2\\tnSecurFolder$: bob_pn\r\n"), std::string::npos);
  EXPECT_NE(log.find("*** Open PC logon return: 0\r\n"), std::string::npos);
  // The password "Right-1" has 7 characters but is logged as 8 asterisks, so its length does not
  // show.
  EXPECT_NE(log.find("Pass is: ********\r\n"), std::string::npos);
  EXPECT_EQ(log.find("Right-1"), std::string::npos);
  EXPECT_EQ(log.find(kServicePassword), std::string::npos);
}

TEST_F(PeerOpeningTest, AWrongTypedPasswordIsToldAndNothingOpensButTheServiceAccountsFailureStillOpens) {
  FakeLanguageLibrary::Install(process.libraries, machine.files, kFolder, std::nullopt,
                               {{"Failure to Login PC: %s.", "Could not log on to %s."}});
  UseScenario("adapter 0 media on\n"
              "host 192.168.123.3 answers name PC-2 shares tnSecurFolder$ account bob_pn Right-1\n"
              "host 192.168.123.4 answers name PC-3 shares tnSharedFolder$ account tnNetUser changed\n");
  Start();
  Fill({{"PC-2", 0}, {"PC-3", 1}});
  Open({{"bob", "wrong"}});
  ASSERT_EQ(process.messageBoxes.Shown().size(), 1u);
  EXPECT_EQ(process.messageBoxes.Shown()[0].text, "Could not log on to PC-2.");
  EXPECT_EQ(process.messageBoxes.Shown()[0].caption, "KORVAT Pontiro");
  // The failed peer gets no mark, so pressing Open again brings up the dialog a second time.
  EXPECT_EQ(TagOf("PC-2"), 0u);
  // The service account's refusal does not stop the opening (XP: the shell opens it).
  ASSERT_EQ(Opened().size(), 1u);
  EXPECT_EQ(Opened()[0].file, u"\\\\PC-3\\tnSharedFolder$");
  EXPECT_EQ(Opened()[0].owner, program().frmPCList().Handle());
  // An empty verb means the shell's default action, with the list window as owner.
  EXPECT_EQ(Opened()[0].verb, "");
  EXPECT_EQ(TagOf("PC-3"), 1u | kMark);
  ASSERT_EQ(NetUses().size(), 2u);
  EXPECT_TRUE(NetUses()[1].ends_with("= 1326"));

  // Pressed again, the secure peer asks again.
  program().frmPCList().lbPCList.SetItemIndex(IndexOf("PC-2"));
  Open({{"bob", "Right-1"}});
  EXPECT_EQ(shown, 2u);
  EXPECT_EQ(TagOf("PC-2"), kMark);
}

TEST_F(PeerOpeningTest, ACancelledLoginStillLogsOnEmptyButOpensNothing) {
  Start();
  Fill({{"PC-2", 0}});
  Open();
  EXPECT_EQ(shown, 1u);
  // A cancelled dialog still tries a logon with an empty user; it fails with 1326 but shows no
  // message.
  EXPECT_EQ(NetUses(), (std::vector<std::string>{"NetUse(\"\\\\PC-2\\tnSecurFolder$\", \"\", \"***\", 0) = 1326"}));
  EXPECT_TRUE(process.messageBoxes.Shown().empty());
  EXPECT_TRUE(Opened().empty());
  EXPECT_EQ(TagOf("PC-2"), 0u);
}

TEST_F(PeerOpeningTest, AMarkedPeerOpensWithoutDialogOrLogonAndItsBatchCarriesNoAccount) {
  UseVista();
  Start();
  FakeCommandRunner runner(machine, process, kFolder);
  Fill({{"PC-2", kMark}});
  Open();
  EXPECT_EQ(shown, 0u);
  EXPECT_TRUE(NetUses().empty());
  EXPECT_TRUE(HiddenRuns().empty());
  EXPECT_NE(ReadLog().find("Logon \\\\PC-2\\tnSecurFolder$ already...\r\n"), std::string::npos);
  ASSERT_EQ(runner.Requests().size(), 1u);
  EXPECT_EQ(runner.Requests()[0].batch,
            "net use \\\\PC-2\\tnSecurFolder$ /delete\r\n"
            "net use \\\\PC-2\\tnSecurFolder$  /USER:\r\n"
            "explorer \\\\PC-2\\tnSecurFolder$");
  EXPECT_EQ(TagOf("PC-2"), kMark);
}

TEST_F(PeerOpeningTest, OnVistaWithoutARunnerNothingReachesTheDiskAndThePeerIsMarked) {
  UseVista();
  Start();
  Fill({{"PC-3", 1}});
  // No FakeCommandRunner is made here: the logon still happens and the peer is marked, but nothing
  // is written.
  Open();
  EXPECT_EQ(NetUses().size(), 1u);
  EXPECT_FALSE(machine.files.FileExists(kBatch));
  EXPECT_TRUE(Opened().empty());
  EXPECT_EQ(TagOf("PC-3"), 1u | kMark);
}

TEST_F(PeerOpeningTest, ANameThatIsNoPlainComputerNameIsPassedOver) {
  UseVista();
  Start();
  FakeCommandRunner runner(machine, process, kFolder);
  const std::string longName(64, 'A');
  // Both names fail IsValidPeerName, so they get no runs and their tags are unchanged, while PC-3
  // opens.
  Fill({{"PC-2\\x & calc", 1}, {longName, 1}, {"PC-3", 1}});
  Open();
  EXPECT_EQ(HiddenRuns(), Deletions("PC-3"));
  EXPECT_EQ(NetUses().size(), 1u);
  EXPECT_EQ(runner.Requests().size(), 1u);
  EXPECT_EQ(TagOf("PC-2\\x & calc"), 1u);
  EXPECT_EQ(TagOf(longName), 1u);
  EXPECT_EQ(TagOf("PC-3"), 1u | kMark);
}

// What is typed in the dialogs' ANSI code page reaches the library's logon, the own account and
// the batch file as the same characters: the lab accepts the logon only with the exact account.
TEST_F(PeerOpeningTest, TypedTextReachesTheLogonTheOwnAccountAndTheBatchAsTheSameCharacters) {
  struct Case {
    bool japanese;
    std::string user;      // UTF-8
    std::string password;  // UTF-8
    // The bytes expected in the batch after conversion to the console's code page.
    std::string logon;     // the batch file's logon, in the console's code page (932, or 437 beside 1252)
  };
  for (const Case& c : {Case{true, "\u30E6\u30FC\u30B6\u30FC", "\u30D1\u30B9",
                             "\x83\x70\x83\x58 /USER:\x83\x86\x81[\x83U\x81[_pn"},
                        Case{false, "j\u00FCrgen", "p\u00E4ssw\u00F6rd", "p\x84ssw\x94rd /USER:j\x81rgen_pn"}}) {
    if (c.japanese) {
      machine.text.UseJapanese();
    } else {
      machine.text.UseWestern();
    }
    UseScenario("adapter 0 media on\nhost 192.168.123.3 answers name PC-2 shares tnSecurFolder$ account " + c.user +
                "_pn " + c.password + "\n");
    UseVista();
    Start();
    FakeCommandRunner runner(machine, process, kFolder);
    // The text as typed into the dialog, in the ANSI code page; value() throws if the text cannot
    // be represented.
    const std::string typedUser = machine.text.ToAnsi(W(c.user)).value();
    const std::string typedPassword = machine.text.ToAnsi(W(c.password)).value();

    TfrmUseAccount& own = program().frmUseAccount();
    own.cbPrivate.SetChecked(true);
    own.eUser.SetText(typedUser);
    own.ePass.SetText(typedPassword);
    // Confirming the own account with cbPrivate checked creates the local user with the "_pn"
    // suffix.
    own.KvButtonTx3Click();
    EXPECT_EQ(lab->LocalUsers(), (std::map<std::string, std::string>{{c.user + "_pn", c.password}}));

    Fill({{"PC-2", 0}});
    Open({{typedUser, typedPassword}});
    // The journal shows UTF-8, so the typed ANSI text reached the logon as the same characters.
    EXPECT_EQ(NetUses().back(), "NetUse(\"\\\\PC-2\\tnSecurFolder$\", \"" + c.user + "_pn\", \"***\", 0) = 0");
    ASSERT_EQ(runner.Requests().size(), 1u);
    EXPECT_EQ(runner.Requests()[0].batch, "net use \\\\PC-2\\tnSecurFolder$ /delete\r\n"
                                          "net use \\\\PC-2\\tnSecurFolder$ " + c.logon + "\r\n"
                                          "explorer \\\\PC-2\\tnSecurFolder$");
    EXPECT_EQ(TagOf("PC-2"), kMark);
    // Exit lets the next case Start afresh on the other code page.
    Exit();
  }
}

// A typed text that "net" would take as a switch or a prompt, or that the console's code page
// cannot carry, is refused with a message before anything reaches the network: the library
// (XP) and the batch file (Vista) behave alike. A text the console lacks still opens on XP,
// where no batch file is made.
TEST_F(PeerOpeningTest, ATypedTextNetCouldMisreadIsRefusedBeforeAnythingIsSent) {
  // The two refusal messages are translated to short keys so that each case can compare with
  // "option" or "console".
  FakeLanguageLibrary::Install(
      process.libraries, machine.files, kFolder, std::nullopt,
      {{"A user name or password cannot begin with \"/\" or be \"*\".", "option"},
       {"The user name or password holds a character that the command prompt of this computer cannot take, so the "
        "folder was not opened.",
        "console"}});
  // With no account in the scenario, any logon that was sent would succeed, so a missing logon
  // shows a refusal.
  UseScenario("adapter 0 media on\nhost 192.168.123.3 answers name PC-2 shares tnSecurFolder$\n");  // any account
  struct Case {
    bool vista;
    std::string user;
    std::string password;  // ANSI (1252)
    std::optional<std::string> told;
  };
  for (const Case& c : std::initializer_list<Case>{
           {true, "bob", "/delete", "option"},
           {false, "bob", "/delete", "option"},
           {true, "bob", "/persistent:yes", "option"},
           {false, "bob", "*", "option"},
           {true, "bob", "*", "option"},
           {true, "/delete", "pw", "option"},
           {true, "bob", "\x80uro", "console"},  // the euro sign: in 1252, not in 437
           {false, "bob", "\x80uro", std::nullopt},
       }) {
    // The XP version is set explicitly, because the same process runs cases for both versions.
    process.system.version = c.vista ? OsVersion{6, 1, 7601, 0} : OsVersion{5, 1, 2600, 0};
    Start();
    FakeCommandRunner runner(machine, process, kFolder);
    // The journals accumulate across iterations, so each case compares against counts taken
    // beforehand.
    const size_t boxes = process.messageBoxes.Shown().size();
    const size_t logons = NetUses().size();
    const size_t runs = HiddenRuns().size();
    Fill({{"PC-2", 0}});
    Open({{c.user, c.password}});
    const std::string what = c.user + " " + c.password + (c.vista ? " on Vista" : " on XP");
    if (c.told) {
      ASSERT_EQ(process.messageBoxes.Shown().size(), boxes + 1) << what;
      EXPECT_EQ(process.messageBoxes.Shown().back().text, *c.told) << what;
      EXPECT_EQ(NetUses().size(), logons) << what;
      EXPECT_EQ(HiddenRuns().size(), runs) << what;
      EXPECT_TRUE(runner.Requests().empty()) << what;
      EXPECT_EQ(TagOf("PC-2"), 0u) << what;
    } else {
      EXPECT_EQ(process.messageBoxes.Shown().size(), boxes) << what;
      EXPECT_EQ(NetUses().size(), logons + 1) << what;
      EXPECT_EQ(TagOf("PC-2"), kMark) << what;
    }
    // On either path, and whether refused or not, the batch file is never left on disk.
    EXPECT_FALSE(machine.files.FileExists(kBatch)) << what;
    Exit();
  }
}

}  // namespace
}  // namespace pontiro
