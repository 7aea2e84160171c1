#pragma once
// Time and waiting. Every wait of the program goes through here, so the headless clock can be
// virtual and no test sleeps through the program's pauses.
#include <chrono>
#include <cstdint>
#include <stop_token>

#include "os/ThreadStop.h"

namespace pontiro {

struct LocalTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime Now() const = 0;
  virtual int64_t UnixSeconds() const = 0;
  // The system's date and time separators, as used by its short date and time formats.
  virtual char DateSeparator() const = 0;
  virtual char TimeSeparator() const = 0;
  // Waits unless the calling thread's stop token (ThreadStop) fires first; false when it did.
  bool Sleep(std::chrono::milliseconds duration) { return SleepFor(duration, ThreadStop::Current()); }
  // Waits unless the stop token is triggered first; false when it was.
  virtual bool SleepFor(std::chrono::milliseconds duration, std::stop_token stop) = 0;
};

}  // namespace pontiro
