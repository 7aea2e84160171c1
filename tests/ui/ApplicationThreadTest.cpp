// Work handed from another thread to the user-interface thread.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/headless/HeadlessMachine.h"
#include "ui/Application.h"

namespace pontiro {
namespace {

class ApplicationThreadTest : public ::testing::Test {
 protected:
  HeadlessMachine machine;
  std::unique_ptr<HeadlessProcess> process = std::make_unique<HeadlessProcess>(machine);
  // The process is held by pointer so a test can destroy it, and its message queue, while the
  // application object still exists.
  Application application{process->ui, process->messageBoxes};
};

TEST_F(ApplicationThreadTest, SynchronizeRunsTheWorkOnTheUserInterfaceThreadAndWaitsForIt) {
  std::atomic<bool> returned = false;
  std::thread::id ranOn;
  std::jthread worker([&] {
    application.Synchronize([&] { ranOn = std::this_thread::get_id(); });
    returned = true;
  });
  while (process->ui.ProcessPosted() == 0) std::this_thread::yield();
  worker.join();
  EXPECT_TRUE(returned);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(ApplicationThreadTest, SynchronizeOnTheUserInterfaceThreadRunsAtOnce) {
  bool ran = false;
  application.Synchronize([&] { ran = true; });
  EXPECT_TRUE(ran);
  // Nothing was posted, so the work ran inside the call itself.
  EXPECT_EQ(process->ui.ProcessPosted(), 0);
}

TEST_F(ApplicationThreadTest, AWaitingThreadIsReleasedWhenTheQueuedWorkIsDropped) {
  std::atomic<bool> returned = false;
  std::jthread worker([&] {
    application.Synchronize([] {});
    returned = true;
  });
  while (process->ui.PostedCount() == 0) std::this_thread::yield();
  // Shutdown without a message loop: the queue goes away with the windowing system.
  process.reset();
  worker.join();
  EXPECT_TRUE(returned);
}

}  // namespace
}  // namespace pontiro
