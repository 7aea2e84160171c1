/*
 * Builds time-stamped lines and appends each one to the debug log file while logging is enabled. A
 * mutex keeps the appends of different threads apart.
 */
#include "app/DebugLog.h"

#include <cstdio>

namespace pontiro {

DebugLog::DebugLog(FileSystem& files, Clock& clock, const std::u16string& programFolder)
    : m_files(files), m_clock(clock), m_path(programFolder + u"debug.log") {}

std::string DebugLog::TimeStamp() const {
  const LocalTime t = m_clock.Now();
  const char date = m_clock.DateSeparator();
  const char time = m_clock.TimeSeparator();
  char text[32];
  // The year is printed modulo 100, so only its last two digits appear; both separators come from
  // the clock's settings.
  std::snprintf(text, sizeof text, "%02d%c%02d%c%02d %02d%c%02d%c%02d", t.year % 100, date, t.month, date, t.day,
                t.hour, time, t.minute, time, t.second);
  return text;
}

void DebugLog::WriteDebugLog(std::string_view message) {
  if (!g_bDebug) return;
  std::string line = TimeStamp();
  line += ": ";
  line += message;
  line += '\n';
  // The stamp and the text are built before the lock is taken, so only the file append itself is
  // serialized.
  std::lock_guard lock(m_lineLock);
  m_files.AppendText(m_path, line);  // a line that cannot be written is dropped
}

}  // namespace pontiro
