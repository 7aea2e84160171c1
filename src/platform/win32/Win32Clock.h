#pragma once
// The system's local time and waits in real time.
#include "os/Clock.h"

namespace pontiro {

class Win32Clock final : public Clock {
 public:
  // Reads the user's date and time separators once, as the runtime does at start.
  Win32Clock();

  LocalTime Now() const override;
  int64_t UnixSeconds() const override;
  char DateSeparator() const override { return m_dateSeparator; }
  char TimeSeparator() const override { return m_timeSeparator; }
  bool SleepFor(std::chrono::milliseconds duration, std::stop_token stop) override;

 private:
  char m_dateSeparator;
  char m_timeSeparator;
};

}  // namespace pontiro
