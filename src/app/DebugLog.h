#pragma once
// The support trace "debug.log" beside the executable, written only when the program was started
// with "-DEBUG". Each line is opened, appended and closed on its own, so it is on disk when the
// call returns; a lock keeps lines from different threads whole.
#include <atomic>
#include <mutex>
#include <string>
#include <string_view>

#include "os/Clock.h"
#include "os/FileSystem.h"

namespace pontiro {

class DebugLog {
 public:
  DebugLog(FileSystem& files, Clock& clock, const std::u16string& programFolder);

  void Enable() { g_bDebug = true; }
  bool Enabled() const { return g_bDebug; }
  // Writes "<time stamp>: <message>" and a line feed; the message is taken literally.
  void WriteDebugLog(std::string_view message);

 private:
  std::string TimeStamp() const;

  FileSystem& m_files;
  Clock& m_clock;
  const std::u16string m_path;
  std::atomic<bool> g_bDebug = false;
  std::mutex m_lineLock;
};

}  // namespace pontiro
