#pragma once
// What the rights passes work with, shared by the passes and by RightsPropagation: the watch
// path and rights user, the file system, the log and the network library. One library call of a
// pass can take many seconds (the system spreads a grant through the object's whole subtree),
// and nobody waits for it: a pass does everything but that call under the gate, and Close ends
// its use of the references for good. So a pass still inside a call when the program ends
// touches nothing that is destroyed after, and the library stays loaded through the bound call
// the pass holds until the call has returned.
#include <mutex>
#include <stop_token>
#include <string>

namespace pontiro {

class DebugLog;
class FileSystem;
class Netlib;
class SystemText;

class RightsPasses {
 public:
  RightsPasses(FileSystem& files, const SystemText& text, DebugLog& log, Netlib& netlib);
  RightsPasses(const RightsPasses&) = delete;
  RightsPasses& operator=(const RightsPasses&) = delete;

  // g_szWatchPath (the folder path followed by "\") and g_wszRightUser, replaced at each
  // switch-on on whichever thread switches; each thread works on the copies it took.
  void SetWatch(const std::u16string& watchPath, const std::u16string& rightUser);
  std::u16string WatchPath() const;
  std::u16string RightUser() const;

  // One pass over the whole tree with copies of the watch path and rights user.
  int ChangeSecurityThread(std::stop_token stop);
  // Grants the right on every entry below the folder (ending in "\"), pre-order; folders whose
  // attribute word is more than the directory bit are not entered. Whoever writes into the folder
  // chooses its names, so a listed name that could step out of it ("..", one holding a separator)
  // and a link (whose grant would land elsewhere) get nothing. False when it was stopped.
  bool GrantRightsRecursive(const std::u16string& folder, const std::u16string& account, std::stop_token stop);

  // Ends the passes' use of the file system, the log and the library, waiting at most for one
  // step under way. True when no pass is inside a library call, so that every pass ends at once.
  bool Close();

 private:
  // Runs `step` under the gate unless the pass was asked to stop or the passes are closed.
  template <typename Step>
  bool Gated(const std::stop_token& stop, Step step);

  FileSystem& m_files;
  const SystemText& m_text;
  DebugLog& m_log;
  Netlib& m_netlib;
  mutable std::mutex m_watchMutex;
  std::u16string g_szWatchPath;
  std::u16string g_wszRightUser;
  std::mutex m_gate;
  bool m_closed = false;
  int m_inCalls = 0;
};

}  // namespace pontiro
