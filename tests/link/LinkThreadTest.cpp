// Link management with real threads: the monitor thread on virtual time, suspend and resume,
// and preparations started from two threads at once.
#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <thread>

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
  bool AdvanceUntil(const std::function<bool()>& condition, std::chrono::milliseconds step = 500ms) {
    for (int i = 0; i < 20000; ++i) {
      if (condition()) return true;
      machine.clock.Advance(step);
      std::this_thread::sleep_for(1ms);  // lets the other threads run
    }
    return condition();
  }
  void Power(uintptr_t event) { SendToMain(kWmPowerBroadcast, event, 0); }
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

}  // namespace
}  // namespace pontiro
