// The peer search through "Refresh": what the sweep asks of the network, what reaches the peer
// list, the hosts file and the debug log, and the logons dropped at exit.
#include "peers/PeerSearchTest.h"

#include <gmock/gmock.h>

#include <map>
#include <optional>

#include "support/FakeLanguageLibrary.h"

namespace pontiro {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Lab scenario used by the first two tests. Only .3, .4 and .6 answer; .8 is marked silent, so it
// behaves like the addresses that have no host line. .3 offers the secure folder, .4 the shared
// folder, and .6 no share at all.
constexpr const char* kMixed =
    "adapter 0 media on\n"
    "host 192.168.123.3 name SECURE-PC shares tnSecurFolder$\n"
    "host 192.168.123.4 name SHARED-PC shares tnSharedFolder$\n"
    "host 192.168.123.6 name BARE-PC\n"
    "host 192.168.123.8 silent name QUIET\n";

// Follows one sweep from the ping to the hosts file. The item tag is 0 for a secure-folder peer
// and for a peer that shares nothing, and 1 for a shared-folder peer. The list is sorted, so
// BARE-PC comes first although it was found last.
TEST_F(PeerSearchTest, EachAnsweringPeerIsLoggedOnToNamedClassifiedListedAndWrittenToTheHostsFile) {
  StartOn(kMixed);
  Refresh();
  EXPECT_EQ(Items(), (std::vector<std::string>{"BARE-PC:0", "SECURE-PC:0", "SHARED-PC:1"}));
  // The progress bar stops at 8, one step for each address from .2 to .9, including this PC's own
  // .2.
  EXPECT_EQ(Search().pbSearch.Position(), 8);
  EXPECT_FALSE(Search().Visible());
  // After the sweep the search window is hidden, but it was repainted at least once while it was
  // shown.
  EXPECT_GE(process.ui.Window(Search().Handle())->repaints, 1);
  // The eight hosts in ascending order; a logon to each that answered; the name; the secure
  // folder asked first.
  std::vector<std::string> pinged;
  for (const std::string& line : Calls("Ping")) pinged.push_back(line.substr(5, line.find(')') - 5));
  // Every address in .2 to .9 is pinged once, in ascending order, whether or not it answers.
  EXPECT_THAT(pinged, ElementsAre("\"192.168.123.2\"", "\"192.168.123.3\"", "\"192.168.123.4\"", "\"192.168.123.5\"",
                                  "\"192.168.123.6\"", "\"192.168.123.7\"", "\"192.168.123.8\"", "\"192.168.123.9\""));
  // Only the three answering hosts get an IPC$ logon, all with the same user. The password is
  // journalled as "***".
  EXPECT_THAT(Calls("NetUse"),
              ElementsAre("NetUse(\"\\\\192.168.123.3\\IPC$\", \"tnNetUser\", \"***\", 3) = 0",
                          "NetUse(\"\\\\192.168.123.4\\IPC$\", \"tnNetUser\", \"***\", 3) = 0",
                          "NetUse(\"\\\\192.168.123.6\\IPC$\", \"tnNetUser\", \"***\", 3) = 0"));
  // The secure folder is always asked first. A non-zero result moves on to the shared folder. .6
  // fails both checks, so it ends up with the unknown type and tag 0.
  EXPECT_THAT(Calls("CheckNetUse"),
              ElementsAre("CheckNetUse(\"\\\\192.168.123.3\", \"tnSecurFolder$\") = 0",
                          "CheckNetUse(\"\\\\192.168.123.4\", \"tnSecurFolder$\") = 2310",
                          "CheckNetUse(\"\\\\192.168.123.4\", \"tnSharedFolder$\") = 0",
                          "CheckNetUse(\"\\\\192.168.123.6\", \"tnSecurFolder$\") = 2310",
                          "CheckNetUse(\"\\\\192.168.123.6\", \"tnSharedFolder$\") = 2310"));
  // A found share drops the check's connection with an empty path.
  EXPECT_THAT(Calls("DelNetUse"), ElementsAre("DelNetUse(null) = 0", "DelNetUse(null) = 0"));
  // Every successful logon is kept as an open IPC$ connection, in the order of the addresses, so
  // that it can be dropped at exit.
  EXPECT_EQ(Search().IpcConnections(),
            (std::vector<std::string>{"\\\\192.168.123.3\\IPC$", "\\\\192.168.123.4\\IPC$", "\\\\192.168.123.6\\IPC$"}));
  // In the order found, by address.
  EXPECT_EQ(Hosts(), "192.168.123.3\tSECURE-PC\t\t\t#created by PTO\r\n"
                     "192.168.123.4\tSHARED-PC\t\t\t#created by PTO\r\n"
                     "192.168.123.6\tBARE-PC\t\t\t#created by PTO\r\n");
}

// The debug log for the same sweep. The ping result is 0 for this PC's own address, 1 for a reply
// and -1 for no reply.
TEST_F(PeerSearchTest, TheDebugLogTellsTheSweepLineByLine) {
  StartOn(kMixed);
  // Counts the lines written at start-up, so that only the lines of this Refresh are compared.
  const size_t before = LogLines().size();
  Refresh();
  const std::vector<std::string> all = LogLines();
  const std::vector<std::string> lines(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
  // This line follows a secure or unknown-type peer but never a shared-folder peer; see the
  // removal passes below.
  const char* removal = "Remove logon information for TESSELNET_SECUR_FOLDER.";
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Ping 192.168.123.2 :0",
                       "Ping 192.168.123.3 :1", "Ping 192.168.123.3 replied.", "pNetUse \\\\192.168.123.3\\IPC$ ok.",
                       "pGetCompuerNameFromIPAddr SECURE-PC", "192.168.123.3 TESSELNET_SECUR_FOLDER.", removal,
                       "Ping 192.168.123.4 :1", "Ping 192.168.123.4 replied.", "pNetUse \\\\192.168.123.4\\IPC$ ok.",
                       "pGetCompuerNameFromIPAddr SHARED-PC", "192.168.123.4 TESSELNET_FOLDER.",
                       "Ping 192.168.123.5 :-1",
                       "Ping 192.168.123.6 :1", "Ping 192.168.123.6 replied.", "pNetUse \\\\192.168.123.6\\IPC$ ok.",
                       "pGetCompuerNameFromIPAddr BARE-PC", "192.168.123.6 unknown type.", removal,
                       "BARE-PC (192.168.123.6) answered, but shares no folder.",
                       "Ping 192.168.123.7 :-1", "Ping 192.168.123.8 :-1", "Ping 192.168.123.9 :-1"}));
}

// The file already holds one of the program's own lines, for .4. With nobody answering, the file
// is not rewritten, so that stale line survives.
TEST_F(PeerSearchTest, NoHostAnsweringLeavesTheListEmptyAndTheHostsFileUntouched) {
  const std::string old = "127.0.0.1 localhost\r\n192.168.123.4\tOLD\t\t\t#created by PTO\r\n";
  machine.files.WriteFile(kHosts, old);
  // .5 is silent, so no address answers at all.
  StartOn("adapter 0 media on\nhost 192.168.123.5 silent name GONE\n");
  Refresh();
  EXPECT_THAT(Items(), IsEmpty());
  EXPECT_EQ(Search().pbSearch.Position(), 8);
  EXPECT_EQ(Hosts(), old);
  EXPECT_THAT(Calls("NetUse"), IsEmpty());
  // With no logon attempted, not even the deletion that runs before a logon happens.
  EXPECT_THAT(NetRuns(), IsEmpty());
}

// The ping to this PC's own address is still made, but its result is forced to 0 in the log. No
// logon or name look-up follows it.
TEST_F(PeerSearchTest, ThisPcsOwnAddressIsSkippedAfterItsPing) {
  // The second argument moves this PC's own address from the default .2 to .5.
  StartOn("adapter 0 media on\nhost 192.168.123.3 name PEER shares tnSharedFolder$\n", "192.168.123.5");
  Refresh();
  EXPECT_THAT(Calls("Ping"), Contains("Ping(\"192.168.123.5\") = 0"));
  EXPECT_THAT(LogLines(), Contains("Ping 192.168.123.5 :0"));
  EXPECT_THAT(LogLines(), Not(Contains("Ping 192.168.123.5 replied.")));
  EXPECT_THAT(Calls("NetUse"), ElementsAre(HasSubstr("192.168.123.3")));
  EXPECT_EQ(Items(), (std::vector<std::string>{"PEER:1"}));
}

// The secure check comes first and succeeds, so the shared folder is never asked about. The peer
// is tagged 0.
TEST_F(PeerSearchTest, APeerOfferingBothSharesIsTakenAsASecureFolderPeer) {
  StartOn("adapter 0 media on\nhost 192.168.123.7 name BOTH shares tnSharedFolder$,tnSecurFolder$\n");
  Refresh();
  EXPECT_EQ(Items(), (std::vector<std::string>{"BOTH:0"}));
  EXPECT_THAT(Calls("CheckNetUse"), ElementsAre(HasSubstr("tnSecurFolder$")));
}

// A secure peer gets ten "net" runs. The first is a deletion before the logon. Three removal
// passes follow, each deleting the IPC$ connection, the shared folder and the secure folder by the
// peer's name.
TEST_F(PeerSearchTest, ASecureOrUnknownPeerGetsThreeRemovalPassesEachWaitingForItsNetRuns) {
  // Every "net" run takes 40 ms.
  process.shell.ScriptRunTimes([](const HeadlessShell::HiddenRun&) { return std::chrono::milliseconds(40); });
  StartOn("adapter 0 media on\nhost 192.168.123.3 name SECURE shares tnSecurFolder$\n");
  Refresh();
  EXPECT_EQ(NetRuns(), (std::vector<std::string>{
                           "use \\\\192.168.123.3\\IPC$ /delete",  // before the logon
                           "use \\\\192.168.123.3\\IPC$ /delete", "use \\\\SECURE\\tnSharedFolder$ /delete",
                           "use \\\\SECURE\\tnSecurFolder$ /delete",
                           "use \\\\192.168.123.3\\IPC$ /delete", "use \\\\SECURE\\tnSharedFolder$ /delete",
                           "use \\\\SECURE\\tnSecurFolder$ /delete",
                           "use \\\\192.168.123.3\\IPC$ /delete", "use \\\\SECURE\\tnSharedFolder$ /delete",
                           "use \\\\SECURE\\tnSecurFolder$ /delete"}));
  // The deletion before the logon is not waited for; each pass is.
  EXPECT_EQ(OwnPauses(), (std::vector<std::chrono::milliseconds>(3, std::chrono::milliseconds(40))));
}

// A removal pass pauses for the longest of its three runs, capped at 1000 ms. For example, runs of
// 10, 20 and 999 ms give a 999 ms pause, while 5, 1500 and 5 ms give 1000 ms. A hanging run also
// gives 1000 ms.
TEST_F(PeerSearchTest, ARemovalPassWaitsForTheLastOfItsNetRunsButNoLongerThanASecond) {
  using std::chrono::milliseconds;
  using Times = std::optional<milliseconds>;
  const struct {
    const char* what;
    Times ipc, shared, secure;  // the run times of the pass's three runs (none: it hangs)
    milliseconds pause;
  } cases[] = {
      {"all end at once", milliseconds(0), milliseconds(0), milliseconds(0), milliseconds(0)},
      {"the first is the slowest", milliseconds(300), milliseconds(10), milliseconds(20), milliseconds(300)},
      {"the last is the slowest", milliseconds(10), milliseconds(20), milliseconds(999), milliseconds(999)},
      {"one ends just in time", milliseconds(1000), milliseconds(5), milliseconds(5), milliseconds(1000)},
      {"one is too slow", milliseconds(5), milliseconds(1500), milliseconds(5), milliseconds(1000)},
      {"one hangs", milliseconds(5), std::nullopt, milliseconds(5), milliseconds(1000)},
      {"all hang", std::nullopt, std::nullopt, std::nullopt, milliseconds(1000)},
  };
  // Holds the library journal of the first case, the reference that every later case must match.
  std::vector<std::string> journal;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case runs on a fresh program, so the run counts and pauses of one case do not leak into
    // the next.
    Exit();
    // A secure peer and one that offers nothing: three passes each.
    StartOn("adapter 0 media on\nhost 192.168.123.3 name SECURE shares tnSecurFolder$\nhost 192.168.123.5 name BARE\n"
            "option timings cable\n");
    // Runs recorded before this case's Refresh; the index arithmetic below counts from here.
    const size_t runsBefore = NetRuns().size();
    process.shell.ScriptRunTimes([&c, runsBefore, this](const HeadlessShell::HiddenRun& run) -> Times {
      // Each host's runs: the deletion before its logon, then three passes of three. The first
      // may hang: nothing waits for it.
      if ((NetRuns().size() - runsBefore - 1) % 10 == 0) return std::nullopt;
      if (run.parameters.find("IPC$") != std::string::npos) return c.ipc;
      return run.parameters.find("tnSharedFolder$") != std::string::npos ? c.shared : c.secure;
    });
    Refresh();
    // Two hosts times ten runs each.
    EXPECT_EQ(NetRuns().size(), runsBefore + 20);
    const std::vector<milliseconds> pauses =
        c.pause.count() == 0 ? std::vector<milliseconds>{} : std::vector<milliseconds>(6, c.pause);
    EXPECT_EQ(OwnPauses(), pauses);
    // However long "net" takes, the library sees the same calls in the same order.
    if (journal.empty()) journal = Calls();
    EXPECT_EQ(Calls(), journal);
    // BARE shares nothing and SECURE holds the secure folder, so both are tagged 0.
    EXPECT_EQ(Items(), (std::vector<std::string>{"BARE:0", "SECURE:0"}));
    // Clears the run-time hook so it does not reach past this case, since it captures this
    // iteration's case.
    process.shell.ScriptRunTimes(nullptr);
  }
}

// A failed logon is logged with its error code. It stops the host before the name look-up, before
// any IPC connection is kept, and before any removal pass. The hosts file is never created.
TEST_F(PeerSearchTest, AFailedLogonLeavesThePeerOutEntirely) {
  // A peer that knows only its own account, and one whose logon fails with another error.
  StartOn("adapter 0 media on\n"
          "host 192.168.123.3 name LOCKED shares tnSecurFolder$ account bob_pn secret\n"
          "host 192.168.123.4 name BROKEN shares tnSharedFolder$ logon 1311\n");
  Refresh();
  EXPECT_THAT(Items(), IsEmpty());
  EXPECT_THAT(LogLines(), Contains("pNetUse - 192.168.123.3 Err: 1326"));
  EXPECT_THAT(LogLines(), Contains("pNetUse - 192.168.123.4 Err: 1311"));
  EXPECT_THAT(Calls("GetCompuerNameFromIPAddr"), IsEmpty());
  EXPECT_THAT(Search().IpcConnections(), IsEmpty());
  // Only the deletion before each logon; no removal passes.
  EXPECT_EQ(NetRuns().size(), 2u);
  EXPECT_THAT(OwnPauses(), IsEmpty());
  EXPECT_EQ(Hosts(), "<missing>");
}

// The peer's name is compared with this PC's computer name without regard to case. A match is
// refused but still gets the full removal, under the name the peer gave.
TEST_F(PeerSearchTest, AHostNamedLikeThisPcInAnyCaseIsNotListedButItsLogonsAreRemoved) {
  const struct {
    std::string ownName;
    std::string peerName;
    bool taken;  // the peer's name is this PC's: not listed
  } cases[] = {
      {"PONTIRO-PC", "PONTIRO-PC", true},
      {"PONTIRO-PC", "pontiro-pc", true},
      {"pontiro-pc", "Pontiro-PC", true},
      {"PONTIRO-PC", "PONTIRO-PC2", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ownName + " meets " + c.peerName);
    Exit();
    // Without a hosts file beforehand, "<missing>" afterwards shows that nothing was written.
    machine.files.DeleteFile(kHosts);
    process.system.computerName = c.ownName;
    const size_t runsBefore = NetRuns().size();
    StartOn("adapter 0 media on\nhost 192.168.123.3 name " + c.peerName + " shares tnSharedFolder$\n");
    Refresh();
    // Index 1 is .3, because index 0 of the outcomes is .2, this PC's own address.
    const AddressOutcome& outcome = Search().Outcome().addresses.at(1);
    if (c.taken) {
      EXPECT_THAT(Items(), IsEmpty());
      EXPECT_THAT(Calls("CheckNetUse"), IsEmpty());
      // One deletion before the logon plus three passes of three, as for a secure peer.
      EXPECT_EQ(NetRuns().size() - runsBefore, 10u);
      EXPECT_THAT(NetRuns(), Contains("use \\\\" + c.peerName + "\\tnSecurFolder$ /delete"));
      EXPECT_EQ(Hosts(), "<missing>");
      EXPECT_EQ(outcome.nameCheck, AddressOutcome::Name::ThisPc);
      EXPECT_THAT(LogLines(), Contains("pGetCompuerNameFromIPAddr 192.168.123.3 refused, this PC's own name: " +
                                       c.peerName));
    } else {
      // A name that only starts like this PC's name is listed as a normal shared-folder peer.
      EXPECT_EQ(Items(), (std::vector<std::string>{c.peerName + ":1"}));
      EXPECT_EQ(Hosts(), "192.168.123.3\t" + c.peerName + "\t\t\t#created by PTO\r\n");
      EXPECT_EQ(outcome.nameCheck, AddressOutcome::Name::Valid);
    }
  }
}

// A name the user's hosts file gives to an address is refused, whether it is a main name or an
// alias, and whatever its case. A word that appears only in a comment is no host name. The
// program's own line is not the user's, so its OLD is found again.
TEST_F(PeerSearchTest, ANameTheHostsFileGivesByALineOfItsOwnIsNotTakenOver) {
  // The user's lines: a server with an alias, a commented-out name, and a line without a line
  // end; the program's own line of an earlier search for OLD.
  const std::string userLines =
      "127.0.0.1       localhost\r\n"
      "10.0.0.5\tFileServer backup\t# office, was MAIL\r\n"
      "192.168.123.7\tOLD\t\t\t#created by PTO\r\n"
      "10.0.0.9 printer";
  machine.files.WriteFile(kHosts, userLines);
  StartOn("adapter 0 media on\n"
          "host 192.168.123.3 name FILESERVER shares tnSharedFolder$\n"
          "host 192.168.123.4 name BACKUP shares tnSharedFolder$\n"
          "host 192.168.123.5 name Printer shares tnSharedFolder$\n"
          "host 192.168.123.6 name LOCALHOST shares tnSharedFolder$\n"
          "host 192.168.123.7 name OLD shares tnSharedFolder$\n"
          "host 192.168.123.8 name MAIL shares tnSharedFolder$\n"
          "host 192.168.123.9 name office shares tnSharedFolder$\n");
  Refresh();
  // A name in a comment is no host name; the program's own line is refreshed as always.
  EXPECT_EQ(Items(), (std::vector<std::string>{"MAIL:1", "office:1", "OLD:1"}));
  // The user's lines are kept in their order, and the last one gains a line end. The program's old
  // line is dropped, and all the program's lines are written after the user's lines, in address
  // order.
  EXPECT_EQ(Hosts(), "127.0.0.1       localhost\r\n"
                     "10.0.0.5\tFileServer backup\t# office, was MAIL\r\n"
                     "10.0.0.9 printer\r\n"
                     "192.168.123.7\tOLD\t\t\t#created by PTO\r\n"
                     "192.168.123.8\tMAIL\t\t\t#created by PTO\r\n"
                     "192.168.123.9\toffice\t\t\t#created by PTO\r\n");
  const std::vector<AddressOutcome>& outcomes = Search().Outcome().addresses;
  // Indices 1 to 4 are .3 to .6, the four refused peers. None of them had its shares checked or
  // kept a name.
  for (size_t host : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(outcomes[host].address);
    EXPECT_EQ(outcomes[host].nameCheck, AddressOutcome::Name::HostsLine);
    EXPECT_THAT(outcomes[host].shareChecks, IsEmpty());
    EXPECT_TRUE(outcomes[host].name.empty());
  }
  EXPECT_THAT(LogLines(), Contains("pGetCompuerNameFromIPAddr 192.168.123.3 refused, the hosts file already names it: "
                                   "FILESERVER"));
}

// A second Refresh lists PEER once and rewrites a single hosts line. Its logon is still added, so
// two identical IPC$ connections stay open until exit.
TEST_F(PeerSearchTest, TwoSearchesListThePeerOnceButKeepBothLogonsUntilExit) {
  StartOn("adapter 0 media on\nhost 192.168.123.4 name PEER shares tnSharedFolder$\n");
  Refresh();
  Refresh();
  EXPECT_EQ(Items(), (std::vector<std::string>{"PEER:1"}));
  EXPECT_EQ(Search().IpcConnections(),
            (std::vector<std::string>{"\\\\192.168.123.4\\IPC$", "\\\\192.168.123.4\\IPC$"}));
  EXPECT_EQ(Hosts(), "192.168.123.4\tPEER\t\t\t#created by PTO\r\n");
  Exit();
  // The first two deletions follow the found shares during the searches. At exit each kept
  // connection is deleted, including the duplicate, even though its deletion reports a non-zero
  // result.
  EXPECT_THAT(Calls("DelNetUse"), ElementsAre("DelNetUse(null) = 0", "DelNetUse(null) = 0",
                                              "DelNetUse(\"\\\\192.168.123.4\\IPC$\") = 0",
                                              "DelNetUse(\"\\\\192.168.123.4\\IPC$\") = 2250"));
}

// Refresh disables Open and clears the list before sweeping. The progress bar restarts at 0.
TEST_F(PeerSearchTest, RefreshDisablesOpenAndEmptiesTheListFirstAndTheProgressStartsAgain) {
  StartOn("adapter 0 media on\nhost 192.168.123.4 name PEER shares tnSharedFolder$\n");
  Refresh();
  TfrmPCList& list = program().frmPCList();
  list.lbPCList.SetItemIndex(0);
  list.lbPCListClick();
  EXPECT_TRUE(list.kvOpen.Enabled());
  // This marks the item as logged on. After the next Refresh the tag is plain 1 again, because the
  // old item was removed.
  list.lbPCList.SetItemData(0, 1 | kLoggedOnMark);
  std::vector<int> seen;
  // Records the progress position at each lab wait during the second sweep. The first recorded
  // value must be 0.
  onLabWait = [&](int64_t) { seen.push_back(Search().pbSearch.Position()); };
  UseScenario("adapter 0 media on\nhost 192.168.123.4 name PEER shares tnSharedFolder$\noption timings cable\n");
  Refresh();
  onLabWait = nullptr;  // the forms go before the lab's last calls at exit
  EXPECT_FALSE(list.kvOpen.Enabled());
  // The mark went with the old item.
  EXPECT_EQ(Items(), (std::vector<std::string>{"PEER:1"}));
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), 0);
  // With the list rebuilt and nothing selected, a click leaves Open disabled.
  list.lbPCListClick();
  EXPECT_FALSE(list.kvOpen.Enabled());
}

// Cancel clicked mid-sweep does not stop it: all eight pings run, the progress reaches 8, and both
// peers are listed.
TEST_F(PeerSearchTest, CancelDuringTheSweepDoesNotShortenIt) {
  StartOn("adapter 0 media on\nhost 192.168.123.3 name SECURE shares tnSecurFolder$\n"
          "host 192.168.123.9 name LAST shares tnSharedFolder$\noption timings cable\n");
  bool clicked = false;
  // The user clicks "Cancel" while the third host is pinged: the click waits for the sweep.
  onLabWait = [&](int64_t) {
    // Fires once, at the lab wait that follows the third ping. Posting the click puts it behind
    // the running sweep.
    if (clicked || Calls("Ping").size() != 3) return;
    clicked = true;
    process.ui.Post([this] { Search().KvButtonTx2Click(); });
  };
  Refresh();
  onLabWait = nullptr;
  EXPECT_TRUE(clicked);
  EXPECT_EQ(Calls("Ping").size(), 8u);
  EXPECT_EQ(Search().pbSearch.Position(), 8);
  EXPECT_EQ(Items(), (std::vector<std::string>{"LAST:1", "SECURE:0"}));
  EXPECT_FALSE(Search().Visible());
}

// A fake name look-up for names no scenario can spell.
std::u16string g_name;
// Ignores the address and returns the buffer of g_name. g_name must stay unchanged while the
// program reads the result.
const char16_t* KV_STDCALL NameOf(const char16_t*) { return g_name.c_str(); }

// A valid name is 1 to 63 characters of letters, digits, '-' and '_', after surrounding whitespace
// is trimmed. 64 characters, dots, spaces, '&' and line ends are all refused.
TEST_F(PeerSearchTest, OnlyValidComputerNamesReachTheListTheHostsFileAndTheNetCommand) {
  const struct {
    std::string fromNetwork;
    std::string listed;  // "" for none
  } cases[] = {
      {"A&B", ""},
      {"X\r\nY", ""},
      {std::string(300, 'N'), ""},
      {"..", ""},
      {"", ""},
      {std::string(64, 'L'), ""},
      {"PEER.example.com", ""},
      {"BAD NAME", ""},
      {"PC-01_b", "PC-01_b"},
      {std::string(63, 'L'), std::string(63, 'L')},
      {" \tTRIMMED\r\n", "TRIMMED"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("name \"" + c.fromNetwork + "\"");
    // Each char is widened to one UTF-16 unit, which is exact only for the ASCII names in the
    // table.
    g_name = std::u16string(c.fromNetwork.begin(), c.fromNetwork.end());
    std::map<std::string, void*> symbols;
    // Copies all lab exports and overrides only the name look-up, so every other call still
    // reaches the lab.
    for (const auto& [name, address] : labnet::LabExports::Symbols()) symbols[name] = address;
    symbols["GetCompuerNameFromIPAddr"] = reinterpret_cast<void*>(&NameOf);
    process.libraries.Register("KvNetlib.dll", symbols);
    machine.files.DeleteFile(kHosts);
    machine.files.DeleteFile(kLogPath);
    const size_t runsBefore = NetRuns().size();
    Exit();
    StartOn("adapter 0 media on\nhost 192.168.123.3 shares tnSharedFolder$\n");
    Refresh();
    std::vector<std::string> runs = NetRuns();
    runs.erase(runs.begin(), runs.begin() + static_cast<std::ptrdiff_t>(runsBefore));
    if (c.listed.empty()) {
      EXPECT_THAT(Items(), IsEmpty());
      EXPECT_EQ(Hosts(), "<missing>");
      // Removal as for a peer without a name: the host part stays empty.
      EXPECT_EQ(runs.size(), 10u);
      EXPECT_THAT(runs, Contains("use \\\\\\tnSharedFolder$ /delete"));
      // An empty name is simply not told, so there is no "refused" line in the log to expect.
      if (!c.fromNetwork.empty()) {
        const std::vector<std::string> log = LogLines();
        EXPECT_TRUE(std::ranges::any_of(log, [](const std::string& l) { return l.find("refused") != std::string::npos; }));
      }
    } else {
      EXPECT_EQ(Items(), (std::vector<std::string>{c.listed + ":1"}));
      EXPECT_EQ(Hosts(), "192.168.123.3\t" + c.listed + "\t\t\t#created by PTO\r\n");
      // A valid shared-folder peer gets only the deletion before its logon.
      EXPECT_EQ(runs.size(), 1u);
    }
    // Whatever the name, every command line is one of ours.
    for (const std::string& run : runs) {
      EXPECT_TRUE(run.starts_with("use \\\\")) << run;
      // No run may carry a shell operator, quote, percent sign or line end, whatever name came
      // from the network.
      EXPECT_EQ(run.find_first_of("&|<>^%\"\r\n"), std::string::npos) << run;
    }
  }
}

// A language whose name is JAPANESE translates the captions and also switches the search window,
// its controls and the Refresh button to the Shift-JIS character set.
TEST_F(PeerSearchTest, CaptionsAreTranslatedAndJapaneseSwitchesTheCharacterSets) {
  FakeLanguageLibrary::Install(process.libraries, machine.files, kFolder, "JAPANESE",
                               {{"Searching", "KENSAKU"}, {"Cancel", "TORIKESHI"}, {"Refresh", "SAISHIN"}});
  StartOn("adapter 0 media on\n");
  EXPECT_EQ(Search().lblTitle.Text(), "KENSAKU");
  EXPECT_EQ(Search().KvButtonTx2.Text(), "TORIKESHI");
  EXPECT_EQ(Search().GetFont().charset, kShiftJisCharset);
  EXPECT_EQ(Search().lblTitle.GetFont().charset, kShiftJisCharset);
  EXPECT_EQ(Search().KvButtonTx2.GetFont().charset, kShiftJisCharset);
  EXPECT_EQ(program().frmPCList().KvButtonTx3.Text(), "SAISHIN");
  EXPECT_EQ(program().frmPCList().KvButtonTx3.GetFont().charset, kShiftJisCharset);
}

TEST_F(PeerSearchTest, TheSearchWindowIsTheDocumentedSmallDialog) {
  StartOn("adapter 0 media on\n");
  TfrmSearch& form = Search();
  EXPECT_EQ(form.Bounds().Width(), 435);
  EXPECT_EQ(form.Bounds().Height(), 79);
  // The window is centred horizontally on a screen 1024 wide: (1024 - 435) / 2 gives 294.
  EXPECT_EQ(form.Bounds().left, (1024 - 435) / 2);
  EXPECT_EQ(form.lblTitle.Text(), "Searching");
  EXPECT_EQ(form.pbSearch.BoundsRect(), (Rect{16, 40, 16 + 289, 40 + 25}));
  EXPECT_TRUE(form.pbSearch.Smooth());
  // One progress step per address, for eight addresses.
  EXPECT_EQ(form.pbSearch.Max(), 8);
  EXPECT_EQ(form.KvButtonTx2.BoundsRect(), (Rect{312, 40, 312 + 108, 40 + 23}));
  EXPECT_EQ(form.KvButtonTx1.BoundsRect(), (Rect{385, 0, 385 + 43, 18}));
  // The window has a window region, so it is not plain rectangular.
  EXPECT_TRUE(form.Root().WindowRegion().has_value());
  ListBox& list = List();
  EXPECT_EQ(list.BoundsRect(), (Rect{16, 40, 16 + 209, 40 + 233}));
  EXPECT_EQ(list.ItemHeight(), 15);
  EXPECT_TRUE(list.Sorted());
  EXPECT_TRUE(list.MultiSelect());
  // Open stays disabled until an item is selected.
  EXPECT_FALSE(program().frmPCList().kvOpen.Enabled());
}

}  // namespace
}  // namespace pontiro
