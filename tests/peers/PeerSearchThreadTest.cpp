// The search carrier only hands the sweep over: every network call, list and progress update of
// the sweep happens on the user-interface thread while the search window is shown.
#include <thread>

#include "peers/PeerSearchTest.h"

namespace pontiro {
namespace {

TEST_F(PeerSearchTest, TheSweepRunsOnTheUserInterfaceThreadWhileTheWindowIsShown) {
  StartOn("adapter 0 media on\n"
          "host 192.168.123.3 name SECURE shares tnSecurFolder$\n"
          "host 192.168.123.4 name SHARED shares tnSharedFolder$\n"
          "option timings cable\n");
  const std::thread::id ui = std::this_thread::get_id();
  int calls = 0, elsewhere = 0, hidden = 0;
  onLabWait = [&](int64_t) {
    ++calls;
    if (std::this_thread::get_id() != ui) ++elsewhere;
    if (!Search().Visible()) ++hidden;
  };
  for (int round = 0; round < 3; ++round) Refresh();
  onLabWait = nullptr;  // the forms go before the lab's last calls at exit
  EXPECT_GT(calls, 0);
  EXPECT_EQ(elsewhere, 0);
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(Items(), (std::vector<std::string>{"SECURE:0", "SHARED:1"}));
  EXPECT_EQ(Search().IpcConnections().size(), 6u);
}

TEST_F(PeerSearchTest, ExitRightAfterASearchEndsItsCarrier) {
  StartOn("adapter 0 media on\nhost 192.168.123.4 name SHARED shares tnSharedFolder$\n");
  Refresh();
  Exit();
  EXPECT_EQ(Calls("DelNetUse").back(), "DelNetUse(\"\\\\192.168.123.4\\IPC$\") = 0");
}

}  // namespace
}  // namespace pontiro
