/*
 * Tests LabNetwork, a network simulated from a text scenario of adapters, timed media changes,
 * hosts and options. The fixture gives each lab a clock read from m_now, so a test moves time by
 * assigning it, and a sink that collects every journal line into m_sunk. Tests call the operations
 * the library exports: address contexts, media and NIC status, ping and peer names, connections,
 * local users, shares, rights and firewall state. They then check the results, the lab's state
 * accessors and the journal.
 */
#include <gtest/gtest.h>

#include "lab/LabNetwork.h"
#include "lab/Utf16.h"

namespace labnet {
namespace {

// A lab on a clock the test moves by hand.
class LabNetworkTest : public testing::Test {
 protected:
  // Each call replaces any earlier lab. The lambdas capture this; because m_lab is declared after
  // m_now and m_sunk, it is destroyed first and its callbacks never outlive them.
  LabNetwork& Make(const char* scenario) {
    m_lab = std::make_unique<LabNetwork>(
        ParseScenario(scenario), [this] { return m_now; }, [this](const std::string& line) { m_sunk.push_back(line); });
    return *m_lab;
  }

  // Current lab time, in the units the scenario's "at" times use; assigning it moves the timeline.
  int64_t m_now = 0;
  std::vector<std::string> m_sunk;
  std::unique_ptr<LabNetwork> m_lab;
};

// Contexts count up from 1 across all adapters and are never reused. After context 1 is deleted,
// the next address gets 3, and deleting 1 again gives kInvalidParameter. Addresses lists what
// remains, ordered by context.
TEST_F(LabNetworkTest, ContextsAreHandedOutInOrderAndTakenBack) {
  LabNetwork& lab = Make("adapter 0 media on\nadapter 1 media on");
  uint32_t first = 0;
  uint32_t second = 0;
  ASSERT_EQ(lab.AddIP("192.168.123.77", "255.255.255.0", &first, 0), 0);
  ASSERT_EQ(lab.AddIP("192.168.123.2", "255.255.255.0", &second, 1), 0);
  EXPECT_EQ(first, 1u);
  EXPECT_EQ(second, 2u);
  EXPECT_EQ(lab.Ping("192.168.123.77"), 0);  // an address in place answers

  EXPECT_EQ(lab.DeleteIP(first), 0);
  EXPECT_EQ(lab.Ping("192.168.123.77"), -1);
  EXPECT_EQ(lab.DeleteIP(first), LabNetwork::kInvalidParameter);
  uint32_t third = 0;
  ASSERT_EQ(lab.AddIP("192.168.123.77", "255.255.255.0", &third, 0), 0);
  EXPECT_EQ(third, 3u);  // numbers are never reused
  EXPECT_EQ(lab.Addresses(), (std::vector<AddressInPlace>{{2, "192.168.123.2", "255.255.255.0", 1},
                                                          {3, "192.168.123.77", "255.255.255.0", 0}}));
}

TEST_F(LabNetworkTest, AddIPRefusesWithoutMediaAndBadArguments) {
  // Adapter 0 is off, so only one adapter is connected. Index 1 finds none and gives
  // kMediaDisconnected, while index 0 stands for physical adapter 1.
  LabNetwork& lab = Make("adapter 0 media off\nadapter 1 media on");
  uint32_t context = 99;
  // The adapter number counts among the connected adapters only.
  EXPECT_EQ(lab.AddIP("192.168.123.10", "255.255.255.0", &context, 1), LabNetwork::kMediaDisconnected);
  EXPECT_EQ(lab.AddIP("192.168.123.1x", "255.255.255.0", &context, 0), LabNetwork::kInvalidParameter);
  EXPECT_EQ(lab.AddIP("192.168.123.10", "255.255.255.0", nullptr, 0), LabNetwork::kInvalidParameter);
  // Failed calls leave the output context untouched.
  EXPECT_EQ(context, 99u);
  ASSERT_EQ(lab.AddIP("192.168.123.10", "255.255.255.0", &context, 0), 0);
  EXPECT_EQ(lab.Addresses().at(0).adapter, 1u);
  EXPECT_EQ(lab.AddIP("192.168.123.10", "255.255.255.0", &context, 0), LabNetwork::kAddressExists);
}

// Untimed lines set the starting state, and timed lines apply from exactly their time. Adapter 1
// joins at 5000 (count 2), adapter 0 drops at 12000 (count 1) and returns at 20000 (count 2).
// SetMedia then overrides the timeline.
TEST_F(LabNetworkTest, MediaFollowsTheTimelineAndManualChanges) {
  LabNetwork& lab = Make(R"(adapter 0 media on
adapter 1 media off
adapter 0 media off at 12000
adapter 1 media on at 5000
adapter 0 media on at 20000
)");
  struct Step {
    int64_t at;
    uint32_t count;
  };
  for (Step step : {Step{0, 1}, Step{4999, 1}, Step{5000, 2}, Step{12000, 1}, Step{19999, 1}, Step{20000, 2}}) {
    m_now = step.at;
    EXPECT_EQ(lab.GetConnectedNicCount(), step.count) << "at " << step.at;
  }
  lab.SetMedia(1, false);
  EXPECT_EQ(lab.GetConnectedNicCount(), 1u);
  // GetNicStatus gives 1 for a connected adapter, 0 for a disconnected one and -1 for an index
  // with no adapter.
  EXPECT_EQ(lab.GetNicStatus(1), 0);
  EXPECT_EQ(lab.GetNicStatus(0), 1);
  EXPECT_EQ(lab.GetNicStatus(2), -1);
}

// A named host answers ping and name lookup; a silent host and an unknown address do not. Once the
// only adapter loses media at 1000, even the named host stops answering and its name lookup
// returns null.
TEST_F(LabNetworkTest, PeersAnswerOnlyOverACable) {
  LabNetwork& lab = Make(R"(adapter 0 media on
adapter 0 media off at 1000
host 192.168.123.3 name PEER-A shares tnSharedFolder$
host 192.168.123.4 silent
)");
  EXPECT_GE(lab.Ping("192.168.123.3"), 0);
  EXPECT_LT(lab.Ping("192.168.123.4"), 0);
  EXPECT_LT(lab.Ping("192.168.123.5"), 0);
  EXPECT_EQ(std::u16string(lab.GetCompuerNameFromIPAddr(u"192.168.123.3")), u"PEER-A");
  EXPECT_EQ(lab.GetCompuerNameFromIPAddr(u"192.168.123.5"), nullptr);
  m_now = 1000;
  EXPECT_LT(lab.Ping("192.168.123.3"), 0);
  EXPECT_EQ(lab.GetCompuerNameFromIPAddr(u"192.168.123.3"), nullptr);
}

TEST_F(LabNetworkTest, ForcedResultsReplaceTheAction) {
  // "result AddIP 5 call 2" forces only the second AddIP to return 5 without adding anything, so
  // two of three addresses stay. GetConnectedNicCount, forced with no call number, reports 0
  // despite a connected adapter.
  LabNetwork& lab = Make("adapter 0 media on\noption result AddIP 5 call 2\noption result GetConnectedNicCount 0");
  uint32_t context = 0;
  EXPECT_EQ(lab.AddIP("192.168.123.10", "255.255.255.0", &context, 0), 0);
  EXPECT_EQ(lab.AddIP("192.168.123.2", "255.255.255.0", &context, 0), 5);
  EXPECT_EQ(lab.AddIP("192.168.123.3", "255.255.255.0", &context, 0), 0);
  EXPECT_EQ(lab.Addresses().size(), 2u);
  EXPECT_EQ(lab.GetConnectedNicCount(), 0u);
}

TEST_F(LabNetworkTest, SharesAccountsConnectionsAndRights) {
  LabNetwork& lab = Make(R"(adapter 0 media on
host 192.168.123.3 name PEER-A shares tnSharedFolder$
host 192.168.123.4 name PEER-B shares tnSecurFolder$ account bob_pn pw
)");
  struct Case {
    const char16_t* remote;
    const char16_t* user;
    const char16_t* password;
    int32_t result;
  };
  // IPC$ is reachable on an answering host by address or by name. A named share must be one the
  // host offers, and host names match without case. A host with an account demands that account's
  // password.
  for (Case c : {Case{u"\\\\192.168.123.3\\IPC$", u"tnNetUser", u"x", 0},
                 Case{u"\\\\PEER-A\\tnSharedFolder$", u"tnNetUser", u"x", 0},
                 Case{u"\\\\peer-b\\tnSecurFolder$", u"bob_pn", u"pw", 0},
                 Case{u"\\\\PEER-B\\tnSecurFolder$", u"bob_pn", u"wrong", LabNetwork::kLogonFailure},
                 Case{u"\\\\PEER-A\\tnSecurFolder$", u"tnNetUser", u"x", LabNetwork::kBadNetName},
                 Case{u"\\\\192.168.123.9\\IPC$", u"tnNetUser", u"x", LabNetwork::kBadNetPath},
                 Case{u"PEER-A", u"tnNetUser", u"x", LabNetwork::kInvalidParameter}}) {
    EXPECT_EQ(lab.NetUse(c.remote, c.user, c.password, 3), c.result);
  }
  // Only successful connections are kept, so three of the seven attempts remain.
  EXPECT_EQ(lab.Connections().size(), 3u);
  EXPECT_EQ(lab.DelNetUse(u"\\\\192.168.123.3\\IPC$"), 0);
  EXPECT_EQ(lab.Connections().size(), 2u);

  // CheckNetUse asks the host about the share directly; it needs no live connection, since IPC$ to
  // this host was just cancelled.
  EXPECT_EQ(lab.CheckNetUse(u"\\\\192.168.123.3", u"tnSharedFolder$"), 0);
  EXPECT_EQ(lab.CheckNetUse(u"\\\\192.168.123.3", u"tnSecurFolder$"), LabNetwork::kShareNotFound);

  EXPECT_EQ(lab.AddUser(u"tnNetUser", u"s3cret"), 0);
  EXPECT_EQ(lab.ShareFolder(u"tnSharedFolder$", u"C:\\x\\PontiroIncoming"), 0);
  EXPECT_EQ(lab.AddAccessRight(u"tnSharedFolder$", u"tnNetUser", 5), 0);
  EXPECT_EQ(lab.LocalUsers().at("tnNetUser"), "s3cret");
  EXPECT_EQ(lab.LocalShares().at("tnSharedFolder$"), "C:\\x\\PontiroIncoming");
  EXPECT_EQ(lab.Rights().size(), 1u);
  lab.RemoveAccessRight(u"tnSharedFolder$", u"tnNetUser", 5);
  lab.RemoveSharedFolder(u"tnSharedFolder$");
  lab.DelUser(u"tnNetUser");
  EXPECT_TRUE(lab.Rights().empty());
  EXPECT_TRUE(lab.LocalShares().empty());
  EXPECT_TRUE(lab.LocalUsers().empty());
}

// The incoming folder's two ways of sharing, asked from the network's side.
TEST_F(LabNetworkTest, WhoMayEnterNeedsTheShareRightAndTheFolderRight) {
  // WhoMayEnter yields the accounts holding both a share right on a share of the folder and a file
  // right on the folder itself. RightHolders reports the file rights alone.
  LabNetwork& lab = Make("adapter 0 media on");
  const std::string folder = "C:\\Pontiro\\PontiroIncoming";
  EXPECT_TRUE(lab.WhoMayEnter(folder).empty());

  lab.AddUser(u"tnNetUser", u"pw");
  lab.AddUser(u"alice_pn", u"pw");
  // Doubled backslashes, another case and a trailing backslash name the same folder.
  lab.ShareFolder(u"tnSharedFolder$", u"C:\\Pontiro\\\\PontiroIncoming");
  lab.AddAccessRight(u"tnSharedFolder$", u"tnNetUser", kShareObject);
  EXPECT_TRUE(lab.WhoMayEnter(folder).empty());  // the share alone is not enough
  lab.AddAccessRight(u"c:\\pontiro\\pontiroincoming\\", u"tnNetUser", kFileObject);
  lab.AddAccessRight(u"C:\\Pontiro\\PontiroIncoming", u"alice_pn", kFileObject);
  // The second account holds only the file right, so it cannot enter.
  EXPECT_EQ(lab.WhoMayEnter(folder), (std::set<std::string>{"tnNetUser"}));
  EXPECT_EQ(lab.RightHolders(folder, kFileObject), (std::set<std::string>{"alice_pn", "tnNetUser"}));

  lab.AddAccessRight(u"tnSharedFolder$", u"Everyone", kShareObject);
  lab.AddAccessRight(u"C:\\Pontiro\\PontiroIncoming", u"Everyone", kFileObject);
  // Everyone counts as an account like any other. The removal below matches it without case, as
  // "everyone".
  EXPECT_EQ(lab.WhoMayEnter(folder), (std::set<std::string>{"Everyone", "tnNetUser"}));
  lab.RemoveAccessRight(u"C:\\Pontiro\\PontiroIncoming", u"everyone", kFileObject);
  EXPECT_EQ(lab.WhoMayEnter(folder), (std::set<std::string>{"tnNetUser"}));

  // Removing the share takes its permissions with it.
  lab.RemoveSharedFolder(u"TNSHAREDFOLDER$");
  // Removing the share drops its share rights, so nobody may enter, while the file rights on the
  // folder stay.
  EXPECT_TRUE(lab.WhoMayEnter(folder).empty());
  EXPECT_EQ(lab.RightHolders(folder, kFileObject), (std::set<std::string>{"alice_pn", "tnNetUser"}));
}

TEST_F(LabNetworkTest, ARightBelongsToTheAccountNotToItsName) {
  LabNetwork& lab = Make("adapter 0 media on");
  lab.AddUser(u"tnNetUser", u"pw");
  lab.AddAccessRight(u"C:\\in\\a.txt", u"tnNetUser", kFileObject);
  EXPECT_EQ(lab.RightHolders("C:\\in\\a.txt", kFileObject), (std::set<std::string>{"tnNetUser"}));
  // Deleting the account drops its rights. A second delete finds nothing, and granting to the name
  // maps to no account, giving kNoneMapped.
  EXPECT_EQ(lab.DelUser(u"tnNetUser"), 0);
  EXPECT_EQ(lab.DelUser(u"tnNetUser"), LabNetwork::kUserNotFound);
  EXPECT_TRUE(lab.RightHolders("C:\\in\\a.txt", kFileObject).empty());
  EXPECT_EQ(lab.AddAccessRight(u"C:\\in\\a.txt", u"tnNetUser", kFileObject), LabNetwork::kNoneMapped);
  // The same name again is a new account: the old right does not come back with it.
  lab.AddUser(u"tnNetUser", u"pw");
  EXPECT_TRUE(lab.RightHolders("C:\\in\\a.txt", kFileObject).empty());
  EXPECT_TRUE(lab.Rights().empty());
}

TEST_F(LabNetworkTest, AddUserRefusesDuplicatesAndShortPasswords) {
  // The minimum password length is 6: five characters are refused and six accepted.
  LabNetwork& lab = Make("option minpassword 6");
  struct Case {
    const char16_t* user;
    const char16_t* password;
    int32_t result;
  };
  // User names compare without case and "Everyone" is already taken, so both give kUserExists. An
  // empty name is kInvalidParameter.
  for (Case c : {Case{u"bob_pn", u"12345", LabNetwork::kPasswordTooShort}, Case{u"bob_pn", u"123456", 0},
                 Case{u"BOB_PN", u"123456", LabNetwork::kUserExists}, Case{u"Everyone", u"123456", LabNetwork::kUserExists},
                 Case{u"", u"123456", LabNetwork::kInvalidParameter}}) {
    EXPECT_EQ(lab.AddUser(c.user, c.password), c.result) << ToUtf8(c.user) << " " << ToUtf8(c.password);
  }
  EXPECT_EQ(lab.LocalUsers(), (std::map<std::string, std::string>{{"bob_pn", "123456"}}));
  EXPECT_EQ(lab.ShareFolder(u"tnSecurFolder$", u"C:\\x"), 0);
  // Share names also collide without regard to case.
  EXPECT_EQ(lab.ShareFolder(u"tnsecurfolder$", u"C:\\y"), LabNetwork::kDuplicateShare);
}

TEST_F(LabNetworkTest, AccessReportListsAccountsSharesRightsAndEntrantsButNoPassword) {
  LabNetwork& lab = Make("");
  lab.AddUser(u"tnNetUser", u"TopSecret");
  lab.ShareFolder(u"tnSharedFolder$", u"C:\\in");
  lab.AddAccessRight(u"tnSharedFolder$", u"tnNetUser", kShareObject);
  lab.AddAccessRight(u"C:\\in", u"tnNetUser", kFileObject);
  // The report lists users, then shares, then rights, then who may enter each shared folder.
  // Rights read "right <type> <object> <account>": kFileObject prints as 1 and kShareObject as 5,
  // with type 1 listed first.
  EXPECT_EQ(lab.AccessReport(),
            "user tnNetUser\n"
            "share tnSharedFolder$ C:\\in\n"
            "right 1 C:\\in tnNetUser\n"
            "right 5 tnSharedFolder$ tnNetUser\n"
            "enter C:\\in: tnNetUser\n");
  for (const std::string& line : lab.Journal()) EXPECT_EQ(line.find("TopSecret"), std::string::npos) << line;
}

TEST_F(LabNetworkTest, XpFirewallKeepsItsByte) {
  // The scenario sets the starting byte. SetXpFirewall stores the byte it is pointed to, and
  // GetXpFirewall writes the stored byte back.
  LabNetwork& lab = Make("option xpfirewall 0");
  uint8_t state = 7;
  EXPECT_EQ(lab.GetXpFirewall(&state), 0);
  EXPECT_EQ(state, 0);
  const uint8_t on = 1;
  lab.SetXpFirewall(&on);
  EXPECT_EQ(lab.GetXpFirewall(&state), 0);
  EXPECT_EQ(state, 1);
}

TEST_F(LabNetworkTest, JournalHasOneLinePerCallAndNoPasswords) {
  LabNetwork& lab = Make("adapter 0 media on\nhost 192.168.123.3 shares tnSharedFolder$");
  uint32_t context = 0;
  const uint8_t on = 1;
  uint8_t state = 0;
  lab.GetConnectedNicCount();
  lab.AddIP("192.168.123.77", "255.255.255.0", &context, 0);
  lab.Ping("192.168.123.3");
  lab.DeleteIP(context);
  lab.AddUser(u"tnNetUser", u"TopSecret");
  lab.NetUse(u"\\\\192.168.123.3\\IPC$", u"tnNetUser", u"TopSecret", 3);
  lab.SetXpFirewall(&on);
  lab.GetXpFirewall(&state);
  lab.SetNetworkAwareness();
  // One line per call, in call order, with every password written as "***". DeleteIP uses the
  // context AddIP returned.
  std::vector<std::string> expected{
      "GetConnectedNicCount() = 1",
      "AddIP(\"192.168.123.77\", \"255.255.255.0\", adapter 0) = 0, context 1",
      "Ping(\"192.168.123.3\") = 1",
      "DeleteIP(1) = 0",
      "AddUser(\"tnNetUser\", \"***\") = 0",
      "NetUse(\"\\\\192.168.123.3\\IPC$\", \"tnNetUser\", \"***\", 3) = 0",
      "SetXpFirewall(1) = 0",
      "GetXpFirewall() = 0, state 1",
      "SetNetworkAwareness() = 0",
  };
  EXPECT_EQ(lab.Journal(), expected);
  // The sink receives exactly the lines the journal keeps.
  EXPECT_EQ(m_sunk, expected);
}

TEST_F(LabNetworkTest, ALogonToAHostWithAConfiguredResultGetsThatResult) {
  // The host's "logon" value replaces the result of a connection to a share it offers, and such a
  // connection is not kept. An unknown share still fails with kBadNetName before the logon
  // applies.
  LabNetwork& lab = Make("adapter 0 media on\nhost 192.168.123.3 name P shares tnSharedFolder$ logon 1311 account bob pw");
  EXPECT_EQ(lab.NetUse(u"\\\\192.168.123.3\\IPC$", u"bob", u"pw", 3), 1311);
  EXPECT_EQ(lab.NetUse(u"\\\\192.168.123.3\\nope", u"bob", u"pw", 3), LabNetwork::kBadNetName);
  EXPECT_TRUE(lab.Connections().empty());
  // Cancelling with no path cancels nothing and succeeds.
  EXPECT_EQ(lab.DelNetUse(nullptr), 0);
  EXPECT_EQ(lab.DelNetUse(u""), 0);
}

TEST_F(LabNetworkTest, CallsTakeTheirTimeByWhetherTheyReachAnybody) {
  std::vector<int64_t> waits;
  // No sink is given here. The fourth callback receives each call's wait in milliseconds, and
  // SpentMs is their sum: 1+200+200+120+320+1000+15+10+5+7000 = 8871. GetConnectedNicCount adds no
  // entry.
  m_lab = std::make_unique<LabNetwork>(
      ParseScenario("adapter 0 media on\n"
                    "host 192.168.123.3 name PEER shares tnSharedFolder$\n"
                    "host 192.168.123.4 name BUSY delay 200\n"
                    "host 192.168.123.5 silent\n"
                    "option timings cable\n"
                    "option duration AddAccessRight 7000\n"),
      [this] { return m_now; }, nullptr, [&](int64_t ms) { waits.push_back(ms); });
  LabNetwork& lab = *m_lab;
  lab.Ping("192.168.123.3");                                     // answers: 1
  lab.Ping("192.168.123.5");                                     // silent: the time-out, 200
  lab.Ping("192.168.123.9");                                     // nobody: 200
  lab.NetUse(u"\\\\192.168.123.3\\IPC$", u"u", u"p", 3);            // 120
  lab.NetUse(u"\\\\192.168.123.4\\IPC$", u"u", u"p", 3);            // a busy peer: 120 + 200
  lab.NetUse(u"\\\\192.168.123.9\\IPC$", u"u", u"p", 3);            // nobody: 1000
  lab.GetCompuerNameFromIPAddr(u"192.168.123.3");                // 15
  lab.CheckNetUse(u"\\\\192.168.123.3", u"tnSecurFolder$");       // 10
  lab.DelNetUse(u"\\\\192.168.123.3\\IPC$");                      // 5
  lab.AddAccessRight(u"C:\\big", u"nobody", 1);                   // 7000, granted or not
  lab.GetConnectedNicCount();                                    // takes no time
  EXPECT_EQ(waits, (std::vector<int64_t>{1, 200, 200, 120, 320, 1000, 15, 10, 5, 7000}));
  EXPECT_EQ(lab.SpentMs(), 8871);
}

}  // namespace
}  // namespace labnet
