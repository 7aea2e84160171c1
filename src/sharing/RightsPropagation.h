#pragma once
// Gives the sharing account its right on everything that arrives in the incoming folder. A
// watcher thread waits for names to change anywhere in the folder's tree and asks the
// user-interface thread to restart a 500 ms quiet-period timer; when the timer runs out, a
// rights pass on a thread of its own walks the whole tree and grants the right on every entry.
// Both threads stop on their stop tokens; nothing is killed from outside. A pass is never waited
// for on the user-interface thread: one library call can take many seconds (RightsPasses).
#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "sharing/RightsPasses.h"
#include "ui/Timer.h"

namespace pontiro {

class UiPlatform;

class RightsPropagation {
 public:
  static constexpr unsigned kQuietPeriodMs = 500;
  static constexpr int kNoFolder = 1;
  static constexpr int kNoNotification = 2;

  RightsPropagation(FileSystem& files, const SystemText& text, UiPlatform& ui, DebugLog& log, Netlib& netlib);
  // Stops the watcher and waits for it; asks the pass to stop and waits for it only when it is
  // not inside a library call: such a pass is left to end by itself and touches nothing of ours.
  ~RightsPropagation();
  RightsPropagation(const RightsPropagation&) = delete;
  RightsPropagation& operator=(const RightsPropagation&) = delete;

  void SetWatch(const std::u16string& watchPath, const std::u16string& rightUser) {
    m_passes->SetWatch(watchPath, rightUser);
  }
  std::u16string WatchPath() const { return m_passes->WatchPath(); }
  std::u16string RightUser() const { return m_passes->RightUser(); }

  // The thread objects are touched from the user-interface and the link monitor thread, under
  // one lock. Stops the running watcher, if any, then starts a new one on the watch path
  // (g_hdFolderWatch); none once StopFolderThreads has run.
  void StartFolderWatch();
  void StopFolderWatch();
  // Asks the running pass, if any (g_hdChangeSecurity), to stop at its next step; does not wait.
  void StopChangeSecurity();
  // At exit: stops the watcher for good, so that no later switch-on starts one, and the pass.
  void StopFolderThreads();
  bool FolderWatchHeld() const;
  bool ChangeSecurityHeld() const;
  // The exit code of the last watcher that ended by itself, or 0.
  int FolderWatchExitCode() const { return m_watchExitCode; }

  // The thread routine and the timer's handler, callable by a test one at a time.
  int FolderWatchThread(const std::u16string& folder, std::stop_token stop);
  void RestartQuietPeriod();
  void tmrFolkChangeSecurityThreadTimer();
  bool GrantRightsRecursive(const std::u16string& folder, const std::u16string& account, std::stop_token stop = {}) {
    return m_passes->GrantRightsRecursive(folder, account, stop);
  }

  Timer& QuietTimer() { return tmrFolkChangeSecurityThread; }
  // Ready once the latest pass, and so every earlier one, has ended and let go of the library;
  // valid after the first pass has started.
  std::shared_future<void> ChangeSecurityEnded() const;
  std::stop_token ChangeSecurityStopToken() const;

 private:
  // With m_threadLock held.
  void StopFolderWatchLocked();

  FileSystem& m_files;
  const SystemText& m_text;
  UiPlatform& m_ui;
  DebugLog& m_log;
  const std::shared_ptr<RightsPasses> m_passes;
  // Posted restarts check it, so that none runs after the object is gone.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
  std::atomic<int> m_watchExitCode = 0;
  Timer tmrFolkChangeSecurityThread;
  mutable std::mutex m_threadLock;
  bool m_threadsEnded = false;
  bool m_passStarted = false;
  std::shared_future<void> m_passEnded;
  std::jthread g_hdFolderWatch;
  std::jthread g_hdChangeSecurity;
};

}  // namespace pontiro
