#pragma once
// Gives the sharing account its right on everything that arrives in the incoming folder. A
// watcher thread waits for names to change anywhere in the folder's tree and asks the
// user-interface thread to restart a 500 ms quiet-period timer; when the timer runs out, a
// rights pass on a thread of its own walks the whole tree and grants the right on every entry.
// Both threads stop on their stop tokens; nothing is killed from outside.
#include <atomic>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "ui/Timer.h"

namespace pontiro {

class DebugLog;
class FileSystem;
class Netlib;
class SystemText;
class UiPlatform;

class RightsPropagation {
 public:
  static constexpr unsigned kQuietPeriodMs = 500;
  static constexpr int kNoFolder = 1;
  static constexpr int kNoNotification = 2;

  RightsPropagation(FileSystem& files, const SystemText& text, UiPlatform& ui, DebugLog& log, Netlib& netlib);
  // Stops both threads and waits for them.
  ~RightsPropagation();
  RightsPropagation(const RightsPropagation&) = delete;
  RightsPropagation& operator=(const RightsPropagation&) = delete;

  // g_szWatchPath (the folder path followed by "\") and g_wszRightUser, replaced at each
  // switch-on on whichever thread switches; each thread works on the copies it took.
  void SetWatch(const std::u16string& watchPath, const std::u16string& rightUser);
  std::u16string WatchPath() const;
  std::u16string RightUser() const;

  // Stops the running watcher, if any, then starts a new one on the watch path (g_hdFolderWatch).
  void StartFolderWatch();
  void StopFolderWatch();
  // Stops the running pass, if any (g_hdChangeSecurity).
  void StopChangeSecurity();
  bool FolderWatchHeld() const;
  bool ChangeSecurityHeld() const;
  // The exit code of the last watcher that ended by itself, or 0.
  int FolderWatchExitCode() const { return m_watchExitCode; }

  // The thread routines and the timer's handler, callable by a test one at a time.
  int FolderWatchThread(const std::u16string& folder, std::stop_token stop);
  void RestartQuietPeriod();
  void tmrFolkChangeSecurityThreadTimer();
  int ChangeSecurityThread(std::stop_token stop);
  // Grants the right on every entry below the folder (ending in "\"), pre-order; folders whose
  // attribute word is more than the directory bit are not entered. Whoever writes into the folder
  // chooses its names, so a listed name that could step out of it ("..", one holding a separator)
  // and a link (whose grant would land elsewhere) get nothing. False when it was stopped.
  bool GrantRightsRecursive(const std::u16string& folder, const std::u16string& account, std::stop_token stop = {});

  Timer& QuietTimer() { return tmrFolkChangeSecurityThread; }
  // Waits until the running pass has ended.
  void JoinChangeSecurity();
  std::stop_token ChangeSecurityStopToken() const { return g_hdChangeSecurity.get_stop_token(); }

 private:
  FileSystem& m_files;
  const SystemText& m_text;
  UiPlatform& m_ui;
  DebugLog& m_log;
  Netlib& m_netlib;
  mutable std::mutex m_watchMutex;
  std::u16string g_szWatchPath;
  std::u16string g_wszRightUser;
  // Posted restarts check it, so that none runs after the object is gone.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
  std::atomic<int> m_watchExitCode = 0;
  bool m_passStarted = false;
  Timer tmrFolkChangeSecurityThread;
  std::jthread g_hdFolderWatch;
  std::jthread g_hdChangeSecurity;
};

}  // namespace pontiro
