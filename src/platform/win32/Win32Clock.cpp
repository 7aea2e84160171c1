/*
 * Local time, Unix seconds and real-time sleeps that a stop request can cut short, all read from
 * the system.
 */
#include "platform/win32/Win32Clock.h"

#include <condition_variable>
#include <ctime>
#include <mutex>

#include "platform/win32/Win32Api.h"

namespace pontiro {

namespace {

char LocaleSeparator(LCTYPE type, char fallback) {
  char buffer[8] = {};
  // A failed lookup or an empty answer gives the fallback; only the separator's first character is
  // kept.
  if (::GetLocaleInfoA(LOCALE_USER_DEFAULT, type, buffer, sizeof buffer) == 0 || buffer[0] == '\0') return fallback;
  return buffer[0];
}

}  // namespace

Win32Clock::Win32Clock()
    : m_dateSeparator(LocaleSeparator(LOCALE_SDATE, '/')), m_timeSeparator(LocaleSeparator(LOCALE_STIME, ':')) {}

LocalTime Win32Clock::Now() const {
  SYSTEMTIME now{};
  ::GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

int64_t Win32Clock::UnixSeconds() const { return static_cast<int64_t>(std::time(nullptr)); }

bool Win32Clock::SleepFor(std::chrono::milliseconds duration, std::stop_token stop) {
  std::mutex mutex;
  std::condition_variable_any wake;
  std::unique_lock lock(mutex);
  // The predicate never holds, so only the timeout or a stop request ends the wait; afterwards it
  // reports false once a stop has been requested.
  wake.wait_for(lock, stop, duration, [] { return false; });
  return !stop.stop_requested();
}

}  // namespace pontiro
