// Link management with real threads: the monitor thread on virtual time, suspend and resume,
// and preparations started from two threads at once.
#include <gmock/gmock.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "os/ThreadStop.h"

#include "LinkTest.h"

namespace pontiro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using namespace std::chrono_literals;

class LinkThreadTest : public LinkTest {
 protected:
  // Moves virtual time on in steps until the condition holds; false if it never does.
  // The test thread is the user-interface thread: it also runs the work handed over to it.
  // `meanwhile` runs over and over while the other threads run after each step of time.
  bool AdvanceUntil(const std::function<bool()>& condition, std::chrono::milliseconds step = 500ms,
                    const std::function<void()>& meanwhile = {}) {
    for (int i = 0; i < 20000; ++i) {
      process.ui.ProcessPosted();
      if (condition()) return true;
      machine.clock.Advance(step);
      for (int k = 0; k < 10; ++k) {
        if (meanwhile) meanwhile();
        std::this_thread::sleep_for(100us);  // lets the other threads run
      }
    }
    return condition();
  }
  // Waits in real time, without moving virtual time, until the condition holds.
  bool WaitUntil(const std::function<bool()>& condition) {
    for (int i = 0; i < 20000; ++i) {
      process.ui.ProcessPosted();
      if (condition()) return true;
      std::this_thread::sleep_for(1ms);
    }
    return condition();
  }
  void Power(uintptr_t event) { SendToMain(kWmPowerBroadcast, event, 0); }
  size_t Calls(const std::string& entryPoint) const { return Journal(entryPoint).size(); }

  // The link prepared with the incoming folder on, the cable pulled and plugged in again, and the
  // monitor's return under way: it has added its probe address and waits for it to settle.
  void MonitorPreparingTheReturn() {
    StartOn("adapter 0 media on\n", true);
    ASSERT_EQ(SwitchIncoming(true), 0);
    lab->SetMedia(0, false);
    ASSERT_TRUE(AdvanceUntil([&] { return frmMain().resumePending.load(); }));
    lab->SetMedia(0, true);
    ASSERT_TRUE(AdvanceUntil([&] { return Calls("AddIP") == 3; }));
  }

  // Should the program fail to leave a wait, virtual time moves on after a few real seconds, so
  // that the test ends (and fails) instead of hanging.
  std::jthread Watchdog() {
    return std::jthread([this](std::stop_token stop) {
      std::mutex mutex;
      std::condition_variable_any never;
      std::unique_lock lock(mutex);
      if (!never.wait_for(lock, stop, 5s, [] { return false; }) && stop.stop_requested()) return;
      while (!stop.stop_requested()) {
        machine.clock.Advance(1s);
        std::this_thread::sleep_for(1ms);
      }
    });
  }
};

TEST_F(LinkThreadTest, TwoPreparationsStartedTogetherRunOneAfterTheOther) {
  StartOn("adapter 0 media on\nhost 192.168.123.2\n");
  std::atomic<int> finished = 0;
  std::atomic<int> results[2] = {-1, -1};
  {
    std::jthread first([&] { results[0] = frmMain().PrepareLink(); ++finished; });
    std::jthread second([&] { results[1] = frmMain().PrepareLink(); ++finished; });
    ASSERT_TRUE(AdvanceUntil([&] { return finished == 2; }));
  }
  EXPECT_EQ(results[0], 0);
  EXPECT_EQ(results[1], 0);
  // One preparation did the work, unbroken; the other found the link prepared.
  const std::vector<std::string> calls = Journal();
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls.front(), "GetConnectedNicCount() = 1");
  EXPECT_THAT(calls[1], StartsWith("AddIP("));
  EXPECT_THAT(calls[calls.size() - 2], StartsWith("DeleteIP(1)"));
  EXPECT_THAT(calls.back(), StartsWith("AddIP("));
  EXPECT_EQ(Journal("GetConnectedNicCount").size(), 1u);
  EXPECT_THAT(frmMain().linkContexts, ElementsAre("2"));
}

TEST_F(LinkThreadTest, MonitorThreadWithdrawsTheLinkWithinOneCycleOfThePull) {
  StartOn("adapter 0 media on\n", true);
  ASSERT_EQ(frmMain().PrepareLink(), 0);
  lab->SetMedia(0, false);
  ASSERT_TRUE(AdvanceUntil([&] { return !frmMain().linkPrepared; }, 5000ms));
  EXPECT_THAT(lab->Addresses(), IsEmpty());
  EXPECT_THAT(Balloons(), ElementsAre("Network media disconnected."));
  EXPECT_GE(process.system.priorityLowerings, 1) << "the monitor runs at the lowest priority";
}

TEST_F(LinkThreadTest, SuspendPausesTheMonitorUntilResume) {
  StartOn("adapter 0 media on\n", true);
  frmMain().incomingEnabled = true;
  ASSERT_EQ(frmMain().PrepareLink(), 0);

  Power(LinkManagement::kPowerSuspend);
  EXPECT_THAT(IncomingSwitches(), ElementsAre(false));
  ASSERT_TRUE(frmMain().resumePending);
  // Media is there and a return is pending: only the pause keeps the monitor from acting.
  for (int cycle = 0; cycle < 10; ++cycle) {
    machine.clock.Advance(5000ms);
    std::this_thread::sleep_for(2ms);
  }
  EXPECT_THAT(IncomingSwitches(), ElementsAre(false));
  EXPECT_TRUE(frmMain().resumePending);

  Power(LinkManagement::kPowerResumeSuspend);
  ASSERT_TRUE(AdvanceUntil([&] { return frmMain().linkPrepared && !frmMain().resumePending; }));
  EXPECT_THAT(IncomingSwitches(), ElementsAre(false, true));

  Power(LinkManagement::kPowerSuspend);
  Exit();  // a suspended monitor still ends with the program
}

// Everything a form owns is touched on the user-interface thread: the monitor's switches reach
// the menu, the tray and linkAddress only through work handed over, while this thread reads them.
TEST_F(LinkThreadTest, TheMonitorsSwitchesReachTheFormOnlyOnTheUserInterfaceThread) {
  StartOn("adapter 0 media on\n", true);
  ASSERT_EQ(SwitchIncoming(true), 0);
  MenuItem& enable = *frmMain().FindMenuItem("Enableincomingfolder1");
  MenuItem& change = *frmMain().FindMenuItem("Changeincomingfolder1");
  std::string seen;
  auto readForm = [&] {
    seen = enable.Caption() + "|" + frmMain().linkAddress + "|" + (change.Enabled() ? "change" : "");
    return seen;
  };
  EXPECT_EQ(enable.Caption(), "Disable incoming folder");
  lab->SetMedia(0, false);
  // The form is read while the monitor works, as the user's menu and a search would read it.
  ASSERT_TRUE(AdvanceUntil([&] { return readForm().starts_with("Enable incoming folder|") && !frmMain().linkPrepared; },
                           500ms, readForm))
      << seen;
  EXPECT_TRUE(change.Enabled());
  frmMain().SetLinkAddress("");  // so that the return's address is seen arriving
  lab->SetMedia(0, true);
  ASSERT_TRUE(AdvanceUntil(
      [&] { return readForm().starts_with("Disable incoming folder|192.168.123.") && seen.ends_with("|"); }, 500ms,
      readForm))
      << seen;
  EXPECT_THAT(IncomingSwitches(), ElementsAre(true, false, true));
  EXPECT_THAT(Balloons(), ElementsAre("Network media disconnected."));
}

TEST_F(LinkThreadTest, ExitDuringTheMonitorsPreparationEndsItAtOnce) {
  MonitorPreparingTheReturn();
  const std::jthread watchdog = Watchdog();
  Exit();
  // The probe address was taken back and no address was added after it.
  EXPECT_EQ(Calls("AddIP"), 3u);
  EXPECT_THAT(lab->Addresses(), IsEmpty());
}

TEST_F(LinkThreadTest, SuspendDuringTheMonitorsPreparationReturnsAtOnceAndTheReturnFollowsTheResume) {
  MonitorPreparingTheReturn();
  {
    const std::jthread watchdog = Watchdog();
    Power(LinkManagement::kPowerSuspend);
  }
  EXPECT_TRUE(Link().Monitor().Suspended());
  ASSERT_TRUE(WaitUntil([&] { return lab->Addresses().empty(); })) << "the probe address is taken back";
  EXPECT_EQ(Calls("AddIP"), 3u);
  EXPECT_FALSE(frmMain().linkPrepared);
  EXPECT_TRUE(frmMain().resumePending) << "the return was cut short, not dropped";

  Power(LinkManagement::kPowerResumeSuspend);
  ASSERT_TRUE(AdvanceUntil([&] { return frmMain().linkPrepared && !frmMain().resumePending; }));
  EXPECT_THAT(IncomingSwitches(), ElementsAre(true, false, true, true));
  EXPECT_EQ(lab->Addresses().size(), 1u);
}

// A suspend that finds the switch taken and cannot wait leaves the withdrawal to the monitor.
TEST_F(LinkThreadTest, SuspendWhileTheSwitchIsHeldLeavesTheWithdrawalToTheMonitor) {
  StartOn("adapter 0 media on\n", true);
  ASSERT_EQ(SwitchIncoming(true), 0);
  std::atomic<bool> holding = false, release = false;
  std::jthread holder([&] {
    auto hold = Link().Switch().Hold();
    holding = true;
    while (!release) std::this_thread::sleep_for(1ms);
  });
  ASSERT_TRUE(WaitUntil([&] { return holding.load(); }));
  Power(LinkManagement::kPowerSuspend);
  EXPECT_TRUE(frmMain().linkPrepared) << "the suspend did not wait for the switch";
  release = true;
  holder.join();
  // The withdrawal's last step marks the return as pending, after the balloon and the switch.
  ASSERT_TRUE(AdvanceUntil([&] { return !frmMain().linkPrepared && frmMain().resumePending; }));
  EXPECT_THAT(Balloons(), ElementsAre("Ready for suspend."));
  EXPECT_THAT(lab->Addresses(), IsEmpty());
  EXPECT_TRUE(Link().Monitor().Suspended());
}

TEST_F(LinkThreadTest, ExitStopsTheMonitorBeforeAnyFormGoes) {
  StartOn("adapter 0 media on\n", true);
  ASSERT_EQ(SwitchIncoming(true), 0);
  // A switch that keeps reading the other forms through the user-interface thread, as the
  // incoming folder reads the account dialog's choice, until its thread is asked to stop.
  std::atomic<int> reads = 0;
  Link().SetIncomingSwitch([&](bool on) {
    frmMain().incomingEnabled = false;
    if (on) {
      while (!ThreadStop::Current().stop_requested()) {
        program().App().Synchronize([&] {
          (void)program().frmUseAccount().Caption();
          (void)program().frmPCList().Caption();
          ++reads;
        });
      }
    }
    return 2;
  });
  lab->SetMedia(0, false);
  ASSERT_TRUE(AdvanceUntil([&] { return frmMain().resumePending.load(); }));
  lab->SetMedia(0, true);
  ASSERT_TRUE(AdvanceUntil([&] { return reads >= 3; }));
  Exit();
  EXPECT_GE(reads, 3);
}

}  // namespace
}  // namespace pontiro
