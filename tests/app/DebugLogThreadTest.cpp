// Lines written from several threads at once stay whole.
#include <gmock/gmock.h>

#include <sstream>
#include <thread>
#include <vector>

#include "app/DebugLog.h"
#include "platform/headless/HeadlessMachine.h"

namespace pontiro {
namespace {

TEST(DebugLogThreadTest, LinesFromSeveralThreadsNeverInterleave) {
  HeadlessMachine machine;
  machine.files.CreateDirectories(u"C:\\Pontiro");
  DebugLog log(machine.files, machine.clock, u"C:\\Pontiro\\");
  log.Enable();
  // Four threads of 200 lines each, so the file must end with 800 lines.
  constexpr int kThreads = 4, kLines = 200;
  {
    // The jthreads join when this block ends, so every write is finished before the file is read.
    std::vector<std::jthread> writers;
    for (int t = 0; t < kThreads; ++t)
      writers.emplace_back([&log, t] {
        for (int i = 0; i < kLines; ++i) log.WriteDebugLog("thread " + std::to_string(t) + " line " + std::to_string(i));
      });
  }
  std::istringstream lines(*machine.files.ReadFile(u"C:\\Pontiro\\debug.log"));
  std::vector<int> next(kThreads, 0);
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    int t = -1, i = -1;
    // The clock never moves, so every line has the same stamp. A line mixing two writes fails to
    // yield both numbers.
    ASSERT_EQ(std::sscanf(line.c_str(), "08/03/27 14:05:09: thread %d line %d\r", &t, &i), 2) << line;
    // Within each thread, line numbers must appear in order with none missing.
    ASSERT_EQ(i, next[t]++) << "each thread's lines land in its own order";
    ++count;
  }
  EXPECT_EQ(count, kThreads * kLines);
}

}  // namespace
}  // namespace pontiro
