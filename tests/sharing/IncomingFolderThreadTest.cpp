// The incoming folder switched by the real link monitor thread while the user-interface thread
// reads the menu: the monitor hands its menu and tray work over.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "sharing/TfrmUseAccount.h"
#include "support/ProgramTest.h"

namespace pontiro {
namespace {

using namespace std::chrono_literals;

class IncomingFolderThreadTest : public ProgramTest {
 protected:
  // Moves virtual time on and runs the handed-over work until the condition holds.
  bool AdvanceUntil(const std::function<bool()>& condition) {
    for (int i = 0; i < 20000; ++i) {
      process.ui.ProcessPosted();
      if (condition()) return true;
      machine.clock.Advance(500ms);
      std::this_thread::sleep_for(1ms);  // lets the monitor run
    }
    return condition();
  }
  std::string EnableCaption() { return frmMain().FindMenuItem("Enableincomingfolder1")->Caption(); }
};

TEST_F(IncomingFolderThreadTest, TheMonitorSwitchesOffAndBackOnWhileTheMenuIsRead) {
  Start();
  TfrmUseAccount& dialog = program().frmUseAccount();
  process.ui.OnModalLoop([&] { dialog.KvButtonTx3Click(); });
  frmMain().Enable1Click();
  process.ui.OnModalLoop({});
  ASSERT_TRUE(frmMain().incomingEnabled);

  lab->SetMedia(0, false);
  ASSERT_TRUE(AdvanceUntil([&] { return !frmMain().incomingEnabled && EnableCaption() == "Enable incoming folder"; }));
  EXPECT_TRUE(lab->WhoMayEnter("C:\\Program Files\\Pontiro\\PontiroIncoming").empty());

  lab->SetMedia(0, true);
  ASSERT_TRUE(AdvanceUntil([&] { return frmMain().incomingEnabled && EnableCaption() == "Disable incoming folder"; }));
  EXPECT_EQ(lab->WhoMayEnter("C:\\Program Files\\Pontiro\\PontiroIncoming"), (std::set<std::string>{"tnNetUser"}));
  EXPECT_FALSE(frmMain().FindMenuItem("Changeincomingfolder1")->Enabled());
}

}  // namespace
}  // namespace pontiro
