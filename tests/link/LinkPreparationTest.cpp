// Link address assignment: the probe, the pings, the chosen address, what is recorded, and
// every failure with its balloon.
#include <gmock/gmock.h>

#include <set>

#include "LinkTest.h"
#include "app/ConfigFile.h"

namespace pontiro {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using namespace std::chrono_literals;

class LinkPreparationTest : public LinkTest {
 protected:
  // Returns the journal entries from index from onward, so a test sees only the calls of its own
  // preparation.
  std::vector<std::string> JournalSince(size_t from) const {
    const std::vector<std::string> all = Journal();
    return {all.begin() + static_cast<ptrdiff_t>(from), all.end()};
  }
};

TEST_F(LinkPreparationTest, OneAdapterGetsTheFirstSilentCandidateAfterTheProbe) {
  // Hosts 3 and 4 answer pings; every other candidate from 2 to 9 is silent.
  StartOn("adapter 0 media on\nhost 192.168.123.3\nhost 192.168.123.4\n");
  const size_t from = Journal().size();
  ASSERT_EQ(frmMain().PrepareLink(), 0);

  const std::vector<std::string> calls = JournalSince(from);
  ASSERT_GE(calls.size(), 6u);
  EXPECT_EQ(calls[0], "GetConnectedNicCount() = 1");
  EXPECT_THAT(calls[1], StartsWith("AddIP(\"192.168.123."));
  // The probe is added with context 1 on adapter 0, at a random host from 10 to 252.
  EXPECT_THAT(calls[1], HasSubstr("\", \"255.255.255.0\", adapter 0) = 0, context 1"));
  const int probe = HostOf(calls[1]);
  EXPECT_GE(probe, 10);
  EXPECT_LE(probe, 252);

  // Pings walk the candidates from the random start, wrapping from 9 to 2, up to the first silent one.
  const int start = HostOf(calls[2]);
  size_t i = 2;
  // Start 8 pings only 8, which is silent; start 3 pings 3 and 4, which answer, then stops at the
  // silent 5.
  for (int host = start;; host = host == 9 ? 2 : host + 1, ++i) {
    ASSERT_EQ(calls[i], "Ping(\"192.168.123." + std::to_string(host) + "\") = " + (host == 3 || host == 4 ? "1" : "-1"));
    if (host != 3 && host != 4) break;
  }
  // The chosen host is the one in the last ping, the first silent candidate.
  const int chosen = HostOf(calls[i]);
  // The probe goes only after a candidate was chosen, and the chosen address then gets context 2.
  EXPECT_EQ(calls[i + 1], "DeleteIP(1) = 0");
  EXPECT_EQ(calls[i + 2], "AddIP(\"192.168.123." + std::to_string(chosen) + "\", \"255.255.255.0\", adapter 0) = 0, context 2");
  EXPECT_EQ(calls.size(), i + 3);

  // When every candidate answers only the 4000 ms pause happens, so the 3000 ms pause comes only
  // once a silent candidate is chosen.
  EXPECT_THAT(Sleeps(), ElementsAre(4000ms, 3000ms));
  EXPECT_TRUE(frmMain().linkPrepared);
  EXPECT_EQ(frmMain().linkAddress, "192.168.123." + std::to_string(chosen));
  EXPECT_THAT(frmMain().linkContexts, ElementsAre("2"));
  // The chosen address's context is recorded under NTEContext0 in the configuration.
  EXPECT_EQ(program().Config().ReadInteger("NTEContext0", 0), 2);
  EXPECT_THAT(ReadLog(), HasSubstr(": There are 1 NIC.\r\n"));
  EXPECT_THAT(Balloons(), IsEmpty());
}

TEST_F(LinkPreparationTest, TwoAdaptersAreServedInOrderAndRecordedInOrder) {
  StartOn("adapter 0 media on\nadapter 1 media on\n");
  ASSERT_EQ(frmMain().PrepareLink(), 0);
  const std::vector<std::string> adds = Journal("AddIP");
  ASSERT_EQ(adds.size(), 4u);
  for (size_t k = 0; k < adds.size(); ++k) {
    // Each adapter takes two contexts in turn, probe then chosen address: adapter 0 gets 1 and 2,
    // adapter 1 gets 3 and 4.
    EXPECT_THAT(adds[k], HasSubstr(", adapter " + std::to_string(k / 2) + ") = 0, context " + std::to_string(k + 1)));
  }
  EXPECT_THAT(Journal("DeleteIP"), ElementsAre("DeleteIP(1) = 0", "DeleteIP(3) = 0"));
  EXPECT_THAT(frmMain().linkContexts, ElementsAre("2", "4"));
  EXPECT_EQ(program().Config().ReadInteger("NTEContext0", 0), 2);
  EXPECT_EQ(program().Config().ReadInteger("NTEContext1", 0), 4);
  EXPECT_THAT(Sleeps(), ElementsAre(4000ms, 3000ms, 4000ms, 3000ms));
  EXPECT_THAT(ReadLog(), HasSubstr(": There are 2 NIC.\r\n"));
}

TEST_F(LinkPreparationTest, OneAdapterAfterTwoRewritesTheFirstContextAndLeavesTheSecond) {
  StartOn("adapter 0 media on\nadapter 1 media on\n");
  ASSERT_EQ(frmMain().PrepareLink(), 0);
  Link().Withdrawal().Withdraw(WithdrawalCause::MediaLost);
  lab->SetMedia(1, false);
  // Contexts go on from the earlier run: the probe gets 5 and the chosen address 6 on the one
  // adapter left.
  ASSERT_EQ(frmMain().PrepareLink(), 0);
  EXPECT_THAT(frmMain().linkContexts, ElementsAre("6"));
  // The newest context under NTEContext0; the older NTEContext1 stays for the next start's clean-up.
  EXPECT_EQ(program().Config().ReadInteger("NTEContext0", 0), 6);
  EXPECT_EQ(program().Config().ReadInteger("NTEContext1", 0), 4);
}

TEST_F(LinkPreparationTest, OnlySilentCandidateIsChosenFromEveryStart) {
  // Host 5 is the only silent candidate.
  StartOn(
      "adapter 0 media on\n"
      "host 192.168.123.2\nhost 192.168.123.3\nhost 192.168.123.4\nhost 192.168.123.6\n"
      "host 192.168.123.7\nhost 192.168.123.8\nhost 192.168.123.9\n");
  std::set<int> starts;
  std::set<int> probes;
  // The loop repeats preparation until all eight starting candidates 2 to 9 have been seen, with
  // 400 runs as the limit.
  for (int run = 0; run < 400 && starts.size() < 8; ++run) {
    const size_t from = Journal().size();
    ASSERT_EQ(frmMain().PrepareLink(), 0);
    const std::vector<std::string> calls = JournalSince(from);
    probes.insert(HostOf(calls[1]));
    starts.insert(HostOf(calls[2]));
    EXPECT_EQ(frmMain().linkAddress, "192.168.123.5");
    Link().Withdrawal().Withdraw(WithdrawalCause::MediaLost);
    machine.clock.Advance(1000ms);  // the next run is seeded with another second
  }
  EXPECT_EQ(starts.size(), 8u) << "every starting candidate was tried";
  EXPECT_GT(probes.size(), 1u);
}

TEST_F(LinkPreparationTest, AllCandidatesAnsweringRemovesTheProbeAndWritesNothing) {
  StartOn(
      "adapter 0 media on\n"
      "host 192.168.123.2\nhost 192.168.123.3\nhost 192.168.123.4\nhost 192.168.123.5\n"
      "host 192.168.123.6\nhost 192.168.123.7\nhost 192.168.123.8\nhost 192.168.123.9\n");
  // Result 2, with all eight candidates pinged and only the probe's address added and then
  // removed.
  EXPECT_EQ(frmMain().PrepareLink(), 2);
  EXPECT_EQ(Journal("Ping").size(), 8u);
  EXPECT_THAT(Journal("DeleteIP"), ElementsAre("DeleteIP(1) = 0"));
  EXPECT_EQ(Journal("AddIP").size(), 1u);
  EXPECT_THAT(lab->Addresses(), IsEmpty());
  EXPECT_THAT(Balloons(), ElementsAre("Can't find unused IP Address."));
  EXPECT_THAT(Sleeps(), ElementsAre(4000ms));
  EXPECT_FALSE(frmMain().linkPrepared);
  EXPECT_THAT(frmMain().linkContexts, IsEmpty());
  EXPECT_THAT(ReadConfig(), Not(HasSubstr("NTEContext")));
}

// The option line makes AddIP's call number n return the given result; the fields are the balloons
// and pauses expected with that failure.
struct RefusalCase {
  const char* option;
  std::vector<std::string> balloons;
  std::vector<std::chrono::milliseconds> sleeps;
};

class AddressRefusalTest : public LinkPreparationTest, public ::testing::WithParamInterface<RefusalCase> {};

// Only result 3 from AddIP shows the disconnected balloon, while 5 and 87 show none; a failure at
// call 1, the probe, comes before any pause, one at call 2 after both.
TEST_P(AddressRefusalTest, EndsWithResult3AndTheBalloonOnlyForMediaLoss) {
  const RefusalCase& c = GetParam();
  StartOn((std::string("adapter 0 media on\n") + c.option + "\n").c_str());
  EXPECT_EQ(frmMain().PrepareLink(), 3);
  EXPECT_EQ(Balloons(), c.balloons);
  EXPECT_EQ(Sleeps(), c.sleeps);
  EXPECT_FALSE(frmMain().linkPrepared);
  EXPECT_THAT(frmMain().linkContexts, IsEmpty());
  EXPECT_THAT(lab->Addresses(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddressRefusalTest,
    ::testing::Values(RefusalCase{"option result AddIP 5 call 1", {}, {}},
                      RefusalCase{"option result AddIP 3 call 1", {"Network media disconnected."}, {}},
                      RefusalCase{"option result AddIP 3 call 2", {"Network media disconnected."}, {4000ms, 3000ms}},
                      RefusalCase{"option result AddIP 87 call 2", {}, {4000ms, 3000ms}}));

TEST_F(LinkPreparationTest, NoMediaShowsTheTwoLineBalloonAndOpensNoPeerList) {
  StartOn("adapter 0 media off\n");
  // No media ends the preparation with 3 before any AddIP or pause; Connect tries again, shows the
  // same balloon a second time and opens no peer list.
  EXPECT_EQ(frmMain().PrepareLink(), 3);
  EXPECT_FALSE(Connect());
  EXPECT_THAT(Balloons(), ElementsAre("Set IP address failed.\nThere is no network media connected.",
                                      "Set IP address failed.\nThere is no network media connected."));
  EXPECT_THAT(Journal("AddIP"), IsEmpty());
  EXPECT_THAT(Sleeps(), IsEmpty());
}

TEST_F(LinkPreparationTest, SecondConnectAddsNothingAndOpensThePeerListAtOnce) {
  StartOn("adapter 0 media on\n");
  // The first Connect prepares the link; the second finds it prepared and opens the peer list
  // without any network call or pause.
  EXPECT_TRUE(Connect());
  const size_t calls = Journal().size();
  const size_t sleeps = Sleeps().size();
  EXPECT_TRUE(Connect());
  EXPECT_EQ(Journal().size(), calls);
  EXPECT_EQ(Sleeps().size(), sleeps);
  EXPECT_EQ(frmMain().linkContexts.size(), 1u);
}

TEST_F(LinkPreparationTest, FailureAtTheSecondAdapterKeepsTheFirstAndSkipsTheFirewall) {
  // The third AddIP is adapter 1's probe: adapter 0 already has its address, which is kept.
  StartOn("adapter 0 media on\nadapter 1 media on\noption result AddIP 9 call 3\n");
  process.system.version = OsVersion{6, 0, 6000, 0};
  EXPECT_EQ(frmMain().PrepareLink(), 3);
  EXPECT_TRUE(frmMain().linkPrepared);
  EXPECT_THAT(frmMain().linkContexts, ElementsAre("2"));
  // Version 6.0 would call the firewall functions, as FirewallTest shows, but a failed preparation
  // ends before them.
  EXPECT_THAT(Journal("SetNetworkAwareness"), IsEmpty());
  EXPECT_EQ(frmMain().PrepareLink(), 0) << "a prepared link stays prepared";
}

TEST_F(LinkPreparationTest, RefusedConfigurationWriteEndsWithTheErrorButTheAddressStaysKnown) {
  StartOn("adapter 0 media on\n");
  // The address is added and recorded in memory before the configuration write throws
  // ConfigWriteError, so the link counts as prepared.
  machine.files.SetReadOnly(kFolder, true);
  EXPECT_THROW(frmMain().PrepareLink(), ConfigWriteError);
  EXPECT_TRUE(frmMain().linkPrepared);
  ASSERT_EQ(lab->Addresses().size(), 1u);
  EXPECT_THAT(frmMain().linkContexts, ElementsAre("2"));

  Exit();
  EXPECT_EQ(Journal("DeleteIP").back(), "DeleteIP(2) = 0") << "the address goes at exit";
}

TEST_F(LinkPreparationTest, RefusedConfigurationWriteOnConnectShowsTheErrorThenThePeerList) {
  StartOn("adapter 0 media on\n");
  machine.files.SetReadOnly(kFolder, true);
  EXPECT_TRUE(Connect()) << "the link is in place, so the peers can be listed";
  // The write error shows as one message box, and the peer list opens after it.
  const auto shown = process.messageBoxes.Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Unable to write to " + U8(kConfigPath));
}

// Fields: the reported OS version, the media-center metric, the firewall state the scenario's
// xpfirewall option sets, the firewall calls expected and the COM initialisations expected.
struct FirewallCase {
  OsVersion version;
  int mediaCenter;
  const char* firewallByte;
  std::vector<std::string> calls;
  int comInitializations;
};

class FirewallTest : public LinkPreparationTest, public ::testing::WithParamInterface<FirewallCase> {};

TEST_P(FirewallTest, CallsTheFirewallInsideComInitialisation) {
  const FirewallCase& c = GetParam();
  process.system.version = c.version;
  process.system.versionEx = c.version;
  process.system.mediaCenterMetric = c.mediaCenter;
  StartOn((std::string("adapter 0 media on\noption xpfirewall ") + c.firewallByte + "\n").c_str());
  const size_t from = Journal().size();
  const int comBefore = process.system.comInitializations;
  ASSERT_EQ(frmMain().PrepareLink(), 0);
  std::vector<std::string> firewall;
  // Only the journal lines of firewall and network-awareness calls are kept for the comparison.
  for (const std::string& line : JournalSince(from))
    if (line.find("Firewall") != std::string::npos || line.find("Awareness") != std::string::npos) firewall.push_back(line);
  EXPECT_EQ(firewall, c.calls);
  EXPECT_EQ(process.system.comInitializations - comBefore, c.comInitializations);
  // Every COM initialisation is balanced by a release.
  EXPECT_EQ(process.system.comInitializations, process.system.comReleases);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirewallTest,
    ::testing::Values(
        FirewallCase{{5, 1, 2600, 0}, 0, "0", {}, 0},
        FirewallCase{{6, 0, 6000, 0}, 0, "0", {"SetNetworkAwareness() = 0", "SetVistaWindowsFirewall() = 0"}, 1},
        FirewallCase{{5, 1, 2600, 0}, 1, "0", {"GetXpFirewall() = 0, state 0", "SetXpFirewall(1) = 0"}, 1},
        FirewallCase{{5, 1, 2600, 0}, 1, "1", {"GetXpFirewall() = 0, state 1"}, 1}));

}  // namespace
}  // namespace pontiro
