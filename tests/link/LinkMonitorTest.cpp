// The link monitor's cycle and the power events, one cycle at a time on virtual time.
#include <gmock/gmock.h>

#include <stdexcept>

#include "LinkTest.h"
#include "support/FakeLanguageLibrary.h"

namespace pontiro {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using namespace std::chrono_literals;

// The log lines of a withdrawal that leaves a return pending (media lost, suspend) and of a
// resume; tests look for them as substrings of the log.
constexpr const char* kMediaLostLog = "Disable incoming by timer...media is disconnected..";
constexpr const char* kSuspendLog = "Disable incoming by WM_POWERBROADCAST...Ready for suspend..";
constexpr const char* kResumeLog = "Resuming by WM_POWERBROADCAST...ResumeThread..";

class LinkMonitorTest : public LinkTest {
 protected:
  // Runs one monitor cycle on the test's own thread and fails the test at once if the cycle
  // reports false.
  void Cycle() { ASSERT_TRUE(Link().Monitor().CheckNicStatusCycle()); }
  // The event goes as wParam of the power broadcast to the main window, with lParam 0.
  void Power(uintptr_t event) { SendToMain(kWmPowerBroadcast, event, 0); }
  size_t Calls(const std::string& entryPoint) const { return Journal(entryPoint).size(); }
  // One cabled adapter, the incoming folder on and the link prepared.
  void StartSharing() {
    // Preparation runs with incoming already on, so a later link loss takes the branch that
    // switches incoming off and leaves a return pending.
    StartOn("adapter 0 media on\n");
    frmMain().incomingEnabled = true;
    ASSERT_EQ(frmMain().PrepareLink(), 0);
  }
  // The cable is pulled and plugged back in around one cycle: a return is pending.
  void PullAndPlugCable() {
    // The cycle between the two media changes withdraws the link; the media is back only
    // afterwards, so the next Cycle() is the one that performs the return.
    lab->SetMedia(0, false);
    Cycle();
    lab->SetMedia(0, true);
  }
};

TEST_F(LinkMonitorTest, CablePulledWithdrawsTheLinkAndSwitchesIncomingOffUntilItReturns) {
  StartSharing();
  Cycle();
  EXPECT_TRUE(frmMain().linkPrepared) << "nothing happens while media is there";

  lab->SetMedia(0, false);
  Cycle();
  // The first delete is the preparation's removal of its probe address (context 1); the second
  // withdraws the chosen address (context 2).
  EXPECT_THAT(Journal("DeleteIP"), ElementsAre("DeleteIP(1) = 0", "DeleteIP(2) = 0"));
  EXPECT_THAT(lab->Addresses(), IsEmpty());
  EXPECT_THAT(Balloons(), ElementsAre("Network media disconnected."));
  EXPECT_FALSE(frmMain().linkPrepared);
  EXPECT_THAT(frmMain().linkContexts, IsEmpty());
  EXPECT_THAT(IncomingSwitches(), ElementsAre(false));
  EXPECT_TRUE(frmMain().resumePending);
  EXPECT_THAT(ReadLog(), HasSubstr(kMediaLostLog));
  EXPECT_THAT(ReadConfig(), HasSubstr("NTEContext0=2")) << "the configuration keeps its entry";

  Cycle();
  EXPECT_THAT(IncomingSwitches(), ElementsAre(false)) << "still no media: the return waits";
  EXPECT_TRUE(frmMain().resumePending);

  // With the media back, the pending return switches incoming on, which prepares the link again
  // and adds one address.
  lab->SetMedia(0, true);
  Cycle();
  EXPECT_THAT(IncomingSwitches(), ElementsAre(false, true));
  EXPECT_FALSE(frmMain().resumePending);
  EXPECT_TRUE(frmMain().linkPrepared);
  EXPECT_EQ(lab->Addresses().size(), 1u);
}

// With incoming off at link loss, the addresses are withdrawn but no return is left pending, so
// nothing brings them back.
TEST_F(LinkMonitorTest, CablePulledWithIncomingOffRemovesTheAddressesForGood) {
  StartOn("adapter 0 media on\n");
  ASSERT_EQ(frmMain().PrepareLink(), 0);
  lab->SetMedia(0, false);
  Cycle();
  EXPECT_FALSE(frmMain().linkPrepared);
  EXPECT_FALSE(frmMain().resumePending);
  EXPECT_THAT(ReadLog(), Not(HasSubstr(kMediaLostLog)));

  lab->SetMedia(0, true);
  const size_t calls = Journal().size();
  Cycle();
  EXPECT_EQ(Journal().size(), calls) << "neither prepared nor pending: a cycle calls nothing";
  EXPECT_THAT(IncomingSwitches(), IsEmpty());
  EXPECT_THAT(lab->Addresses(), IsEmpty());
}

// With two adapters, losing the media on one still leaves one connected, so the link is not
// withdrawn.
TEST_F(LinkMonitorTest, OneOfTwoCablesPulledChangesNothing) {
  StartOn("adapter 0 media on\nadapter 1 media on\n");
  ASSERT_EQ(frmMain().PrepareLink(), 0);
  lab->SetMedia(0, false);
  Cycle();
  EXPECT_TRUE(frmMain().linkPrepared);
  EXPECT_EQ(Calls("DeleteIP"), 2u) << "only the two probes";
  // The adapter count is the cycle's last call: after seeing one connected adapter it did nothing
  // more.
  EXPECT_EQ(Journal().back(), "GetConnectedNicCount() = 1");
}

// A pause of 10000 is slept as 5000, while the stored setting is kept; the next setting of 1000 is
// slept as set and stays 1000.
TEST_F(LinkMonitorTest, PauseIsCappedAt5000) {
  StartOn("adapter 0 media on\n");
  Link().Monitor().SetCheckNicSleep(10000);
  Cycle();
  Link().Monitor().SetCheckNicSleep(1000);
  Cycle();
  EXPECT_THAT(Sleeps(), ElementsAre(5000ms, 1000ms));
  EXPECT_EQ(Link().Monitor().CheckNicSleep(), 1000u);
}

TEST_F(LinkMonitorTest, SuspendWithdrawsThePreparedLinkAndResumeBringsIncomingBack) {
  StartSharing();

  Power(LinkManagement::kPowerSuspend);
  EXPECT_THAT(Balloons(), ElementsAre("Ready for suspend."));
  EXPECT_THAT(lab->Addresses(), IsEmpty());
  EXPECT_FALSE(frmMain().linkPrepared);
  EXPECT_THAT(IncomingSwitches(), ElementsAre(false));
  EXPECT_TRUE(frmMain().resumePending);
  EXPECT_THAT(ReadLog(), HasSubstr(kSuspendLog));
  EXPECT_TRUE(Link().Monitor().Suspended());
  // Suspend raises the pause setting to 10000; after the resume the cycle sleeps 5000 because of
  // the cap.
  EXPECT_EQ(Link().Monitor().CheckNicSleep(), 10000u);

  const size_t calls = Journal().size();
  const size_t sleeps = Sleeps().size();
  Cycle();
  // While suspended, a cycle neither calls the network functions nor sleeps, yet still reports
  // that the monitor goes on.
  EXPECT_EQ(Journal().size(), calls) << "a suspended monitor checks nothing";
  EXPECT_EQ(Sleeps().size(), sleeps);

  Power(LinkManagement::kPowerResumeSuspend);
  EXPECT_FALSE(Link().Monitor().Suspended());
  EXPECT_THAT(ReadLog(), HasSubstr(kResumeLog));
  Cycle();
  EXPECT_THAT(IncomingSwitches(), ElementsAre(false, true));
  EXPECT_TRUE(frmMain().linkPrepared);
  EXPECT_EQ(Sleeps().back(), 5000ms) << "the suspend's 10000 is brought back to 5000";
}

TEST_F(LinkMonitorTest, SuspendWithoutAPreparedLinkOnlyPausesTheMonitor) {
  StartOn("adapter 0 media on\n");
  const size_t calls = Journal().size();
  Power(LinkManagement::kPowerSuspend);
  EXPECT_TRUE(Link().Monitor().Suspended());
  EXPECT_THAT(Balloons(), IsEmpty());
  // With nothing prepared, suspend and resume only set and clear the monitor's suspended flag,
  // without network calls or a balloon.
  EXPECT_EQ(Journal().size(), calls);
  Power(LinkManagement::kPowerResumeSuspend);
  EXPECT_FALSE(Link().Monitor().Suspended());
  Power(10);  // PBT_APMRESUMEAUTOMATIC: nothing of its own
  EXPECT_FALSE(Link().Monitor().Suspended());
  EXPECT_EQ(Journal().size(), calls);
}

// The return was pending after the cable came back; dropping it before the user switches incoming
// on must keep the next cycles from switching or adding again.
TEST_F(LinkMonitorTest, UserEnablingIncomingWhilePendingDropsTheAutomaticReturn) {
  StartSharing();
  PullAndPlugCable();
  // "Enable incoming folder": the pending return is dropped, then the folder is switched on,
  // which prepares the link again.
  frmMain().resumePending = false;
  ASSERT_EQ(SwitchIncoming(true), 0);
  const size_t adds = Calls("AddIP");
  Cycle();
  Cycle();
  EXPECT_THAT(IncomingSwitches(), ElementsAre(false, true)) << "the user's switch, and no second one";
  EXPECT_EQ(Calls("AddIP"), adds);
  EXPECT_TRUE(frmMain().linkPrepared);
  EXPECT_TRUE(frmMain().incomingEnabled);
}

TEST_F(LinkMonitorTest, APendingReturnToAFolderAlreadyOnIsDroppedWithoutASwitch) {
  StartSharing();
  PullAndPlugCable();
  // The folder is on although the return is still pending: the cycle clears the pending return
  // without switching, and the link stays unprepared.
  frmMain().incomingEnabled = true;
  Cycle();
  EXPECT_THAT(IncomingSwitches(), ElementsAre(false));
  EXPECT_FALSE(frmMain().resumePending);
  EXPECT_FALSE(frmMain().linkPrepared);
}

TEST_F(LinkMonitorTest, AnErrorOfAnyKindIsLoggedAndTheMonitorGoesOn) {
  struct Case {
    const char* name;
    bool withdrawing;  // the switch fails switching off at link loss, else switching on at the return
  };
  // Counts every occurrence of the error line in the log; the log is kept across the restarts in
  // the loop, so the expected count grows by one per case.
  auto logged = [this] {
    const std::string log = ReadLog(), line = "Unknown error in the link monitor.";
    size_t count = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
    return count;
  };
  size_t errors = 0;
  for (const Case c : {Case{"switching off", true}, Case{"switching back on", false}}) {
    StartSharing();
    if (!c.withdrawing) PullAndPlugCable();
    // Throwing an int, which is no std::exception, checks that errors of any type are caught.
    Link().SetIncomingSwitch([](bool) -> int { throw 42; });
    if (c.withdrawing) lab->SetMedia(0, false);
    Cycle();
    EXPECT_EQ(logged(), ++errors) << c.name;
    EXPECT_FALSE(frmMain().linkPrepared) << c.name;
    if (!c.withdrawing) {
      EXPECT_FALSE(frmMain().resumePending) << c.name;
    }
    // A second cycle after the error still has to report true, showing the monitor went on; Exit()
    // then ends the program before the next case starts it again.
    Cycle();
    Exit();
  }
}

TEST_F(LinkMonitorTest, FailedReturnIsNotRetriedAndDoesNotEndTheMonitor) {
  StartSharing();
  PullAndPlugCable();
  // The incoming switch returns 2 when its preparation fails, so the folder stays off.
  machine.files.SetReadOnly(kConfigPath, true);  // the return's preparation cannot record its context
  Cycle();
  EXPECT_THAT(IncomingSwitches(), ElementsAre(false, true));
  EXPECT_FALSE(frmMain().resumePending);
  EXPECT_THAT(ReadLog(), HasSubstr("Unable to write to " + U8(kConfigPath)));

  // A new link loss finds incoming off, so it leaves nothing pending and plugging the cable back
  // in switches nothing.
  lab->SetMedia(0, false);
  Cycle();
  lab->SetMedia(0, true);
  Cycle();
  EXPECT_THAT(IncomingSwitches(), ElementsAre(false, true)) << "the failed return left the folder off: nothing pending";
}

TEST_F(LinkMonitorTest, ExitRemovesTheAddressesOfThePreparedLink) {
  StartOn("adapter 0 media on\nadapter 1 media on\n");
  ASSERT_EQ(frmMain().PrepareLink(), 0);
  Exit();
  const std::vector<std::string> deletes = Journal("DeleteIP");
  // The last two deletes withdraw the chosen address of each adapter: contexts 2 and 4, after the
  // probes 1 and 3 were removed during preparation.
  EXPECT_THAT(std::vector<std::string>(deletes.end() - 2, deletes.end()), ElementsAre("DeleteIP(2) = 0", "DeleteIP(4) = 0"));
  EXPECT_THAT(lab->Addresses(), IsEmpty());
}

TEST_F(LinkMonitorTest, EveryBalloonIsTranslated) {
  // Installs a language library mapping each balloon text to a marker, so each expected balloon
  // below must arrive translated.
  FakeLanguageLibrary::Install(process.libraries, machine.files, kFolder, "Japanese",
                               {{"Set IP address failed.", "J-failed"},
                                {"There is no network media connected.", "J-no-media"},
                                {"Network media disconnected.", "J-disconnected"},
                                {"Ready for suspend.", "J-suspend"},
                                {"Can't find unused IP Address.", "J-no-address"}});
  // Media is off until virtual time 1000 and AddIP's first call returns 3: the first preparation
  // fails on no media, the second on the refused probe, the third succeeds.
  StartOn("adapter 0 media off\nadapter 0 media on at 1000\noption result AddIP 3 call 1\n");
  EXPECT_EQ(frmMain().PrepareLink(), 3);
  machine.clock.Advance(1000ms);
  EXPECT_EQ(frmMain().PrepareLink(), 3);
  ASSERT_EQ(frmMain().PrepareLink(), 0);
  // Suspend withdraws the prepared link ("Ready for suspend."); after resume the link is prepared
  // again, then a lost cable gives the second "disconnected" balloon.
  Power(LinkManagement::kPowerSuspend);
  Power(LinkManagement::kPowerResumeSuspend);
  ASSERT_EQ(frmMain().PrepareLink(), 0);
  lab->SetMedia(0, false);
  Cycle();
  Exit();

  // A restarted program where every candidate 2 to 9 answers, so preparation ends with result 2
  // and the no-address balloon; the balloon list keeps those from before the restart.
  std::string everyHost = "adapter 0 media on\n";
  for (int host = 2; host <= 9; ++host) everyHost += "host 192.168.123." + std::to_string(host) + "\n";
  StartOn(everyHost.c_str());
  EXPECT_EQ(frmMain().PrepareLink(), 2);
  EXPECT_THAT(Balloons(), ElementsAre("J-failed\nJ-no-media", "J-disconnected", "J-suspend", "J-disconnected", "J-no-address"));
}

}  // namespace
}  // namespace pontiro
