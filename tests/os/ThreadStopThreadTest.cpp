#include <gtest/gtest.h>

#include <stop_token>
#include <thread>

#include "os/ThreadStop.h"

namespace pontiro {
namespace {

TEST(ThreadStopThreadTest, ScopesNestAndEachThreadSeesOnlyItsOwn) {
  EXPECT_FALSE(ThreadStop::Current().stop_possible());
  std::stop_source outer, inner;
  {
    ThreadStop outerScope(outer.get_token());
    {
      ThreadStop innerScope(inner.get_token());
      inner.request_stop();
      EXPECT_TRUE(ThreadStop::Current().stop_requested());
      // Another thread has no token of its own, whatever this one has installed.
      std::jthread other([] { EXPECT_FALSE(ThreadStop::Current().stop_possible()); });
    }
    // The outer token is back once the inner scope ends.
    EXPECT_TRUE(ThreadStop::Current().stop_possible());
    EXPECT_FALSE(ThreadStop::Current().stop_requested());
    outer.request_stop();
    EXPECT_TRUE(ThreadStop::Current().stop_requested());
  }
  EXPECT_FALSE(ThreadStop::Current().stop_possible());
}

}  // namespace
}  // namespace pontiro
