// The incoming folder switched by the real link monitor thread while the user-interface thread
// reads the menu: the monitor hands its menu and tray work over. A rights pass blocked in a long
// library call holds up neither exit, nor the switch-off, nor a suspend.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "link/LinkManagement.h"
#include "sharing/IncomingFolder.h"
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

// How the incoming folder is withdrawn while the pass is blocked.
enum class Withdrawal { Exit, SwitchOff, Suspend };

// The pass's first grant blocks inside the library, as one call on a large tree takes many
// seconds there, until the test lets it go. A watchdog lets it go after five real seconds, so
// that a program that waits for the pass fails the test instead of hanging it.
class BlockedPassTest : public ProgramTest {
 protected:
  static constexpr const char* kIncoming = "C:\\Program Files\\Pontiro\\\\PontiroIncoming";

  BlockedPassTest() {
    UseScenario("adapter 0 media on\noption duration AddAccessRight 10000\n");
    onLabWait = [this, ui = std::this_thread::get_id()](int64_t) {
      if (std::this_thread::get_id() == ui) return;  // the switch's own grants
      std::unique_lock lock(m_mutex);
      m_blocked = true;
      m_changed.notify_all();
      m_changed.wait(lock, [&] { return m_released; });
    };
    process.system.arguments = {"-DEBUG"};
    Start();
    frmMain().Link().Monitor().Stop();
  }
  ~BlockedPassTest() override { Release(); }

  void Enable() {
    TfrmUseAccount& dialog = program().frmUseAccount();
    process.ui.OnModalLoop([&] { dialog.KvButtonTx3Click(); });
    frmMain().FindMenuItem("Enableincomingfolder1")->Click();
    process.ui.OnModalLoop({});
  }
  // Runs a pass after the quiet period; its end is ready once it has let go of everything.
  std::shared_future<void> Pass() {
    RightsPropagation& rights = frmMain().Incoming().Rights();
    rights.RestartQuietPeriod();
    process.ui.Advance(std::chrono::milliseconds(RightsPropagation::kQuietPeriodMs));
    return rights.ChangeSecurityEnded();
  }
  bool WaitUntilBlocked() {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_blocked; });
  }
  // Runs `work` on this thread; true when it returned while the call was still blocked.
  bool ReturnsWhileBlocked(const std::function<void()>& work) {
    std::atomic<bool> fired = false;
    {
      std::jthread watchdog([&](std::stop_token stop) {
        std::unique_lock lock(m_mutex);
        if (m_changed.wait_for(lock, stop, std::chrono::seconds(5), [] { return false; }) || stop.stop_requested()) return;
        fired = true;
        m_released = true;
        m_changed.notify_all();
      });
      work();
    }
    return !fired;
  }
  void Withdraw(Withdrawal way) {
    switch (way) {
      case Withdrawal::Exit:
        frmMain().FindMenuItem("Exit2")->Click();
        Exit();
        break;
      case Withdrawal::SwitchOff:
        frmMain().FindMenuItem("Enableincomingfolder1")->Click();
        break;
      case Withdrawal::Suspend:
        SendToMain(kWmPowerBroadcast, LinkManagement::kPowerSuspend, 0);
        EXPECT_TRUE(frmMain().resumePending);
        break;
    }
  }
  void Release() {
    std::lock_guard lock(m_mutex);
    m_released = true;
    m_changed.notify_all();
  }
  // The objects the pass granted, with how often.
  std::map<std::string, int> PassGrants() const {
    std::map<std::string, int> grants;
    for (const std::string& line : Journal("AddAccessRight"))
      if (const size_t at = line.find("PontiroIncoming\\"); at != std::string::npos)
        ++grants[line.substr(at + 16, line.find('"', at) - at - 16)];
    return grants;
  }

 private:
  std::mutex m_mutex;
  std::condition_variable_any m_changed;
  bool m_blocked = false;
  bool m_released = false;
};

class BlockedPassWithdrawalTest : public BlockedPassTest,
                                  public ::testing::WithParamInterface<std::pair<const char*, Withdrawal>> {};

TEST_P(BlockedPassWithdrawalTest, ReturnsAtOnceAndThePassGrantsNothingMore) {
  Enable();
  for (const char* file : {"a.txt", "b.txt", "c.txt"}) machine.files.WriteFile(W(kIncoming) + u"\\" + W(file), "x");
  const std::shared_future<void> passEnded = Pass();
  ASSERT_TRUE(WaitUntilBlocked());

  const int64_t before = machine.clock.NowMs();
  const Withdrawal way = GetParam().second;
  EXPECT_TRUE(ReturnsWhileBlocked([&] { Withdraw(way); }));
  // A suspend has about 2 s.
  EXPECT_LT(machine.clock.NowMs() - before, 2000);
  const std::string logAtReturn = ReadLog();

  Release();
  passEnded.wait();
  // The pass was abandoned at its next step: the blocked grant was its last.
  EXPECT_EQ(PassGrants(), (std::map<std::string, int>{{"a.txt", 1}}));
  if (way == Withdrawal::Exit) {
    // Neither the log nor anything else of the program is touched after exit.
    EXPECT_EQ(ReadLog(), logAtReturn);
    return;
  }
  EXPECT_FALSE(frmMain().incomingEnabled);
  // Nothing stays locked: the next switch-on and pass go through.
  Enable();
  Pass().wait();
  EXPECT_EQ(PassGrants(), (std::map<std::string, int>{{"a.txt", 2}, {"b.txt", 1}, {"c.txt", 1}, {"lock.ini", 1}}));
}

TEST_F(BlockedPassTest, TheNextQuietPeriodReturnsAtOnceAndItsPassFollowsTheBlockedOne) {
  Enable();
  for (const char* file : {"a.txt", "b.txt"}) machine.files.WriteFile(W(kIncoming) + u"\\" + W(file), "x");
  Pass();
  ASSERT_TRUE(WaitUntilBlocked());
  std::shared_future<void> nextEnded;
  EXPECT_TRUE(ReturnsWhileBlocked([&] { nextEnded = Pass(); }));
  Release();
  nextEnded.wait();
  // The blocked pass ended at its next step; the new one started from the top after it.
  EXPECT_EQ(PassGrants(), (std::map<std::string, int>{{"a.txt", 2}, {"b.txt", 1}, {"lock.ini", 1}}));
}

INSTANTIATE_TEST_SUITE_P(Withdrawals, BlockedPassWithdrawalTest,
                         ::testing::Values(std::pair{"Exit", Withdrawal::Exit},
                                           std::pair{"SwitchOff", Withdrawal::SwitchOff},
                                           std::pair{"Suspend", Withdrawal::Suspend}),
                         [](const auto& info) { return std::string(info.param.first); });

}  // namespace
}  // namespace pontiro
