#pragma once
// Virtual time. The thread that made the clock (the test, standing in for the user-interface
// thread) moves time forward by sleeping or by Advance; any other thread that sleeps waits until
// time has reached the end of its pause, or its stop token fires.
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "os/Clock.h"

namespace pontiro {

class HeadlessClock : public Clock {
 public:
  // Starts at 2008-03-27 14:05:09 local time.
  HeadlessClock();

  LocalTime Now() const override;
  int64_t UnixSeconds() const override;
  char DateSeparator() const override { return m_dateSeparator; }
  char TimeSeparator() const override { return m_timeSeparator; }
  bool SleepFor(std::chrono::milliseconds duration, std::stop_token stop) override;

  void Advance(std::chrono::milliseconds duration);
  int64_t NowMs() const;
  void SetSeparators(char date, char time) { m_dateSeparator = date; m_timeSeparator = time; }
  // The pauses the owning thread slept, in order.
  std::vector<std::chrono::milliseconds> OwnerSleeps() const;

 private:
  const std::thread::id m_owner;
  mutable std::mutex m_mutex;
  std::condition_variable_any m_changed;
  int64_t m_nowMs;
  std::vector<std::chrono::milliseconds> m_ownerSleeps;
  char m_dateSeparator = '/';
  char m_timeSeparator = ':';
};

}  // namespace pontiro
