#include "sharing/RightsPropagation.h"

#include "app/DebugLog.h"
#include "os/FileSystem.h"
#include "os/Text.h"
#include "outside/Netlib.h"
#include "sharing/SharingNames.h"
#include "ui/UiPlatform.h"

namespace pontiro {

RightsPropagation::RightsPropagation(FileSystem& files, UiPlatform& ui, DebugLog& log, Netlib& netlib)
    : m_files(files),
      m_ui(ui),
      m_log(log),
      m_netlib(netlib),
      tmrFolkChangeSecurityThread(ui, kQuietPeriodMs, false, [this] { tmrFolkChangeSecurityThreadTimer(); }) {}

RightsPropagation::~RightsPropagation() {
  *m_alive = false;
  StopFolderWatch();
  StopChangeSecurity();
}

void RightsPropagation::SetWatch(const std::string& watchPath, const std::u16string& rightUser) {
  std::lock_guard lock(m_watchMutex);
  g_szWatchPath = watchPath;
  g_wszRightUser = rightUser;
}

std::string RightsPropagation::WatchPath() const {
  std::lock_guard lock(m_watchMutex);
  return g_szWatchPath;
}

std::u16string RightsPropagation::RightUser() const {
  std::lock_guard lock(m_watchMutex);
  return g_wszRightUser;
}

void RightsPropagation::StartFolderWatch() {
  StopFolderWatch();
  g_hdFolderWatch = std::jthread([this, folder = WatchPath()](std::stop_token stop) {
    const int code = FolderWatchThread(folder, stop);
    if (!stop.stop_requested()) m_watchExitCode = code;
  });
}

void RightsPropagation::StopFolderWatch() {
  if (!g_hdFolderWatch.joinable()) return;
  g_hdFolderWatch.request_stop();
  g_hdFolderWatch.join();
}

void RightsPropagation::StopChangeSecurity() {
  if (!g_hdChangeSecurity.joinable()) return;
  g_hdChangeSecurity.request_stop();
  g_hdChangeSecurity.join();
}

bool RightsPropagation::FolderWatchHeld() const { return g_hdFolderWatch.joinable(); }
bool RightsPropagation::ChangeSecurityHeld() const { return m_passStarted; }

void RightsPropagation::JoinChangeSecurity() {
  if (g_hdChangeSecurity.joinable()) g_hdChangeSecurity.join();
}

int RightsPropagation::FolderWatchThread(const std::string& folder, std::stop_token stop) {
  if (folder.empty()) return kNoFolder;
  m_log.WriteDebugLog("Hooking " + folder);
  while (!stop.stop_requested()) {
    // A new notification each round: a change between two rounds fires none of its own.
    const std::unique_ptr<ChangeNotification> notification = m_files.WatchNameChanges(folder);
    if (!notification) return kNoNotification;
    if (!notification->Wait(stop)) break;
    m_log.WriteDebugLog(folder + " has been changed.");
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
  if (m_passStarted) {
    // A pass still running is stopped at its next entry; the new one starts from the top.
    StopChangeSecurity();
    m_log.WriteDebugLog("tmrFolkChangeSecurityThreadTimer - TerminateThread g_hdChangeSecurity");
  }
  g_hdChangeSecurity = std::jthread([this](std::stop_token stop) { ChangeSecurityThread(stop); });
  m_passStarted = true;
  m_log.WriteDebugLog("tmrFolkChangeSecurityThreadTimer - CreateThread g_hdChangeSecurity");
}

int RightsPropagation::ChangeSecurityThread(std::stop_token stop) {
  const std::string watchPath = WatchPath();
  const std::u16string account = RightUser();
  m_log.WriteDebugLog("Set right to " + watchPath + " with user " + NarrowText(account));
  GrantRightsRecursive(watchPath, account, stop);
  return 0;
}

bool RightsPropagation::GrantRightsRecursive(const std::string& folder, const std::u16string& account,
                                             std::stop_token stop) {
  const auto entries = m_files.ListDirectory(folder + "*.*");
  if (!entries) return true;  // a folder that cannot be listed is skipped
  for (const DirectoryEntry& entry : *entries) {
    if (stop.stop_requested()) return false;
    if (entry.name == "." || entry.name == "..") continue;
    const std::string path = folder + entry.name;
    m_log.WriteDebugLog(path);
    m_netlib.AddAccessRight(WideText(path), account, kFileObject);
    // Only a plain folder is entered: hidden, system, read-only or reparse-point folders get
    // their own right and keep their contents to themselves.
    if (entry.attributes == kAttributeDirectory && !GrantRightsRecursive(path + "\\", account, stop)) return false;
  }
  return true;
}

}  // namespace pontiro
