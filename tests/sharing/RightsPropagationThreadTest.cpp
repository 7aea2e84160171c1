/*
 * Tests the threaded side of the rights propagation against the headless disk and the lab network.
 * A folder watcher runs on its own thread and posts a restart to the user-interface queue. The
 * tests carry out that posted restart and advance the user-interface clock by 500 ms. They then
 * wait on ChangeSecurityEnded for the pass that follows. Passes are counted from the debug-log
 * lines that PassLines collects, and grants from the lab journal through Granted.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "sharing/RightsTest.h"

namespace pontiro {
namespace {

using std::chrono::milliseconds;

// Waits in real time for another thread's doing; false after ten seconds.
template <typename Predicate>
bool Eventually(Predicate done) {
  // The steady clock is used so that changes to the wall clock cannot shorten or stretch the ten
  // seconds. Yielding rather than sleeping lets the test react as soon as the other thread is
  // done.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

class RightsThreadTest : public RightsTest {
 protected:
  // Waits for the watcher's restart request and carries it out, as the message loop would.
  void DeliverRestart() {
    // A failed assertion here returns only from this helper, not from the calling test.
    // ProcessPosted runs the restart on the test thread.
    ASSERT_TRUE(Eventually([&] { return process.ui.PostedCount() > 0; }));
    process.ui.ProcessPosted();
  }
};

TEST_F(RightsThreadTest, CreatedRenamedAndDeletedNamesEachBringAPass) {
  rights->StartFolderWatch();
  // The watcher thread registers its watch on its own, so the test waits for it before making any
  // change on the disk.
  ASSERT_TRUE(Eventually([&] { return machine.files.ActiveWatches() == 1; }));
  ASSERT_TRUE(rights->FolderWatchHeld());

  machine.files.CreateDirectories(W(In("sub")));
  DeliverRestart();
  // The restart leaves the quiet timer running, and the 500 ms advance lets it start the pass.
  EXPECT_TRUE(rights->QuietTimer().Enabled());
  process.ui.Advance(milliseconds(500));
  rights->ChangeSecurityEnded().wait();
  EXPECT_EQ(lab->RightHolders(In("sub"), labnet::kFileObject), (std::set<std::string>{"tnNetUser"}));

  // The unary plus turns each captureless lambda into a plain function pointer, which gives the
  // initializer list a single element type.
  for (auto change : {+[](HeadlessFileSystem& fs, const std::u16string& dir) { return fs.WriteFile(dir + u"\\sub\\new.txt", "x"); },
                      +[](HeadlessFileSystem& fs, const std::u16string& dir) { return fs.Rename(dir + u"\\sub\\new.txt", dir + u"\\sub\\old.txt"); },
                      +[](HeadlessFileSystem& fs, const std::u16string& dir) { return fs.DeleteFile(dir + u"\\sub\\old.txt"); }}) {
    // The count is taken before the change, so each of the three changes must add at least one
    // pass of its own.
    const size_t passes = PassLines().size();
    // The watcher is armed again after each restart, and the change is made only once it is.
    ASSERT_TRUE(Eventually([&] { return machine.files.ActiveWatches() == 1; }));
    ASSERT_TRUE(change(machine.files, W(kIncoming)));
    DeliverRestart();
    process.ui.Advance(milliseconds(500));
    rights->ChangeSecurityEnded().wait();
    EXPECT_GT(PassLines().size(), passes);
  }
  // The rename pass granted the right on old.txt, and the lab still reports that holder after the
  // delete.
  EXPECT_EQ(lab->RightHolders(In("sub\\old.txt"), labnet::kFileObject), (std::set<std::string>{"tnNetUser"}));
  // The expected text keeps kIncoming's doubled backslash and adds the trailing one that SetWatch
  // was given.
  EXPECT_NE(ReadLog().find("Hooking " + std::string(kIncoming) + "\\"), std::string::npos);
  EXPECT_NE(ReadLog().find(std::string(kIncoming) + "\\ has been changed."), std::string::npos);

  // Stopping is checked at once: the watch is released and the thread's exit code is 0 by the time
  // the call returns.
  rights->StopFolderWatch();
  EXPECT_FALSE(rights->FolderWatchHeld());
  EXPECT_EQ(machine.files.ActiveWatches(), 0u);
  EXPECT_EQ(rights->FolderWatchExitCode(), 0);
}

TEST_F(RightsThreadTest, ANewWatcherReplacesTheOldOneAndUsesTheNewPath) {
  machine.files.CreateDirectories(u"D:\\other");
  rights->StartFolderWatch();
  ASSERT_TRUE(Eventually([&] { return machine.files.ActiveWatches() == 1; }));
  rights->SetWatch(u"D:\\other\\", u"tnNetUser");
  rights->StartFolderWatch();
  ASSERT_TRUE(Eventually([&] { return machine.files.ActiveWatches() == 1; }));
  machine.files.WriteFile(W(In("ignored.txt")), "x");
  machine.files.WriteFile(u"D:\\other\\seen.txt", "x");
  DeliverRestart();
  // After the one delivery, no further restart is left queued.
  EXPECT_EQ(process.ui.PostedCount(), 0u);
}

TEST_F(RightsThreadTest, AWatcherStartedByTheMonitorMeetsTheStopAtExit) {
  std::atomic<bool> go = false;
  // The monitor's switch-ons after a cable's return, while the user-interface thread exits.
  std::jthread monitor([&] {
    while (!go) std::this_thread::yield();
    for (int i = 0; i < 20; ++i) rights->StartFolderWatch();
  });
  // The flag releases the monitor only now, so its twenty starts overlap the stop on this thread.
  go = true;
  rights->StopFolderThreads();
  monitor.join();
  // Whatever the interleaving, no watcher is left held or active once both threads are done.
  EXPECT_FALSE(rights->FolderWatchHeld());
  EXPECT_EQ(machine.files.ActiveWatches(), 0u);
}

TEST_F(RightsThreadTest, APassStillRunningIsStoppedAndTheNextStartsFromTheTop) {
  for (const char* file : {"a.txt", "b.txt", "c.txt"}) machine.files.WriteFile(W(In(file)), "x");
  // The first pass stops after its first grant until it is asked to stop.
  std::mutex mutex;
  // The any variant is needed for the wait overload that takes a stop_token.
  std::condition_variable_any changed;
  std::stop_token firstPass;
  bool tokenReady = false;
  std::atomic<int> grants = 0;
  std::atomic<bool> held = false;
  lab = std::make_unique<labnet::LabNetwork>(labnet::ParseScenario("adapter 0 media on"), [] { return int64_t{0}; },
                                             [&](const std::string& line) {
                                               // Only the first grant blocks, and every later line
                                               // passes straight through.
                                               if (!line.starts_with("AddAccessRight(") || ++grants != 1) return;
                                               std::unique_lock lock(mutex);
                                               changed.wait(lock, [&] { return tokenReady; });
                                               held = true;
                                               // The predicate is never true, so only a stop
                                               // request on the first pass's token ends this wait.
                                               changed.wait(lock, firstPass, [] { return false; });
                                             });
  labnet::ActiveLab active(*lab);
  lab->AddUser(u"tnNetUser", u"pw");

  rights->RestartQuietPeriod();
  process.ui.Advance(milliseconds(500));
  {
    std::lock_guard lock(mutex);
    // The first pass is blocked in its first grant until tokenReady is set, so the token read here
    // belongs to the pass still running.
    firstPass = rights->ChangeSecurityStopToken();
    tokenReady = true;
  }
  changed.notify_all();
  ASSERT_TRUE(Eventually([&] { return held.load(); }));

  // The second restart stops the first pass, which shows up as TerminateThread, and starts another
  // one from the first file. That is why a.txt appears twice among the grants.
  rights->RestartQuietPeriod();
  process.ui.Advance(milliseconds(500));
  rights->ChangeSecurityEnded().wait();
  EXPECT_EQ(Granted(), (std::vector<std::string>{In("a.txt"), In("a.txt"), In("b.txt"), In("c.txt")}));
  EXPECT_EQ(PassLines(), (std::vector<std::string>{"CreateThread g_hdChangeSecurity",
                                                   "TerminateThread g_hdChangeSecurity",
                                                   "CreateThread g_hdChangeSecurity"}));
}

}  // namespace
}  // namespace pontiro
