#include "sharing/RightsPropagation.h"

#include "app/DebugLog.h"
#include "os/FileSystem.h"
#include "os/SystemText.h"
#include "os/Text.h"
#include "ui/UiPlatform.h"

namespace pontiro {

RightsPropagation::RightsPropagation(FileSystem& files, const SystemText& text, UiPlatform& ui, DebugLog& log,
                                     Netlib& netlib)
    : m_files(files),
      m_text(text),
      m_ui(ui),
      m_log(log),
      m_passes(std::make_shared<RightsPasses>(files, text, log, netlib)),
      tmrFolkChangeSecurityThread(ui, kQuietPeriodMs, false, [this] { tmrFolkChangeSecurityThreadTimer(); }) {}

RightsPropagation::~RightsPropagation() {
  *m_alive = false;
  StopFolderThreads();
  std::lock_guard lock(m_threadLock);
  // A pass inside a library call ends by itself once the call returns; every other one ends at
  // its next step, so waiting for it (the thread object's destructor) is short.
  if (!m_passes->Close() && g_hdChangeSecurity.joinable()) g_hdChangeSecurity.detach();
}

void RightsPropagation::StartFolderWatch() {
  std::lock_guard lock(m_threadLock);
  if (m_threadsEnded) return;
  StopFolderWatchLocked();
  g_hdFolderWatch = std::jthread([this, folder = WatchPath()](std::stop_token stop) {
    const int code = FolderWatchThread(folder, stop);
    if (!stop.stop_requested()) m_watchExitCode = code;
  });
}

void RightsPropagation::StopFolderWatch() {
  std::lock_guard lock(m_threadLock);
  StopFolderWatchLocked();
}

// The watcher leaves its wait at once when asked, and never takes the lock.
void RightsPropagation::StopFolderWatchLocked() {
  if (!g_hdFolderWatch.joinable()) return;
  g_hdFolderWatch.request_stop();
  g_hdFolderWatch.join();
}

void RightsPropagation::StopChangeSecurity() {
  std::lock_guard lock(m_threadLock);
  g_hdChangeSecurity.request_stop();
}

void RightsPropagation::StopFolderThreads() {
  std::lock_guard lock(m_threadLock);
  m_threadsEnded = true;
  StopFolderWatchLocked();
  g_hdChangeSecurity.request_stop();
}

bool RightsPropagation::FolderWatchHeld() const {
  std::lock_guard lock(m_threadLock);
  return g_hdFolderWatch.joinable();
}

bool RightsPropagation::ChangeSecurityHeld() const {
  std::lock_guard lock(m_threadLock);
  return m_passStarted;
}

std::shared_future<void> RightsPropagation::ChangeSecurityEnded() const {
  std::lock_guard lock(m_threadLock);
  return m_passEnded;
}

std::stop_token RightsPropagation::ChangeSecurityStopToken() const {
  std::lock_guard lock(m_threadLock);
  return g_hdChangeSecurity.get_stop_token();
}

int RightsPropagation::FolderWatchThread(const std::u16string& folder, std::stop_token stop) {
  if (folder.empty()) return kNoFolder;
  const std::string shown = AnsiForDisplay(m_text, folder);
  m_log.WriteDebugLog("Hooking " + shown);
  while (!stop.stop_requested()) {
    // A new notification each round: a change between two rounds fires none of its own.
    const std::unique_ptr<ChangeNotification> notification = m_files.WatchNameChanges(folder);
    if (!notification) return kNoNotification;
    if (!notification->Wait(stop)) break;
    m_log.WriteDebugLog(shown + " has been changed.");
    // The timer belongs to the user-interface thread: the restart is done there.
    m_ui.Post([this, alive = std::weak_ptr<bool>(m_alive)] {
      if (const auto living = alive.lock(); living && *living) RestartQuietPeriod();
    });
  }
  return 0;
}

void RightsPropagation::RestartQuietPeriod() {
  tmrFolkChangeSecurityThread.SetEnabled(false);
  tmrFolkChangeSecurityThread.SetEnabled(true);
}

void RightsPropagation::tmrFolkChangeSecurityThreadTimer() {
  tmrFolkChangeSecurityThread.SetEnabled(false);
  std::lock_guard lock(m_threadLock);
  if (m_threadsEnded) return;
  std::jthread previous = std::move(g_hdChangeSecurity);
  if (m_passStarted) {
    // A pass still running stops at its next step. The new one waits for that on its own thread,
    // not here, and then starts from the top.
    previous.request_stop();
    m_log.WriteDebugLog("tmrFolkChangeSecurityThreadTimer - TerminateThread g_hdChangeSecurity");
  }
  std::promise<void> ended;
  m_passEnded = ended.get_future().share();
  g_hdChangeSecurity = std::jthread([passes = m_passes, previous = std::move(previous),
                                     ended = std::move(ended)](std::stop_token stop) mutable {
    if (previous.joinable()) previous.join();
    passes->ChangeSecurityThread(stop);
    passes.reset();
    ended.set_value();
  });
  m_passStarted = true;
  m_log.WriteDebugLog("tmrFolkChangeSecurityThreadTimer - CreateThread g_hdChangeSecurity");
}

}  // namespace pontiro
