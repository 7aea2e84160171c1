#include "sharing/RightsPropagation.h"

#include "app/DebugLog.h"
#include "os/FileSystem.h"
#include "os/SystemText.h"
#include "os/Text.h"
#include "outside/Netlib.h"
#include "sharing/SharingNames.h"
#include "ui/UiPlatform.h"

namespace pontiro {

namespace {

// A name that joins onto its folder as one more level, and nothing else.
bool IsPlainName(std::u16string_view name) {
  return !name.empty() && name != u"." && name != u".." && name.find_first_of(u"\\/:", 0) == std::u16string_view::npos &&
         name.find(u'\0') == std::u16string_view::npos;
}

}  // namespace

RightsPropagation::RightsPropagation(FileSystem& files, const SystemText& text, UiPlatform& ui, DebugLog& log,
                                     Netlib& netlib)
    : m_files(files),
      m_text(text),
      m_ui(ui),
      m_log(log),
      m_netlib(netlib),
      tmrFolkChangeSecurityThread(ui, kQuietPeriodMs, false, [this] { tmrFolkChangeSecurityThreadTimer(); }) {}

RightsPropagation::~RightsPropagation() {
  *m_alive = false;
  StopFolderWatch();
  StopChangeSecurity();
}

void RightsPropagation::SetWatch(const std::u16string& watchPath, const std::u16string& rightUser) {
  std::lock_guard lock(m_watchMutex);
  g_szWatchPath = watchPath;
  g_wszRightUser = rightUser;
}

std::u16string RightsPropagation::WatchPath() const {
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
  const std::u16string watchPath = WatchPath();
  const std::u16string account = RightUser();
  m_log.WriteDebugLog("Set right to " + AnsiForDisplay(m_text, watchPath) + " with user " + AnsiForDisplay(m_text, account));
  GrantRightsRecursive(watchPath, account, stop);
  return 0;
}

bool RightsPropagation::GrantRightsRecursive(const std::u16string& folder, const std::u16string& account,
                                             std::stop_token stop) {
  const auto entries = m_files.ListDirectory(folder + u"*.*");
  if (!entries) return true;  // a folder that cannot be listed is skipped
  for (const DirectoryEntry& entry : *entries) {
    if (stop.stop_requested()) return false;
    if (entry.name == u"." || entry.name == u"..") continue;
    if (!IsPlainName(entry.name)) {
      m_log.WriteDebugLog("Skipped, not a plain name: " + EscapedForLog(entry.name));
      continue;
    }
    const std::u16string path = folder + entry.name;
    if (entry.attributes & kAttributeReparsePoint) {
      m_log.WriteDebugLog("Skipped, a link: " + AnsiForDisplay(m_text, path));
      continue;
    }
    m_log.WriteDebugLog(AnsiForDisplay(m_text, path));
    m_netlib.AddAccessRight(path, account, kFileObject);
    // Only a plain folder is entered: hidden, system or read-only folders get their own right and
    // keep their contents to themselves.
    if (entry.attributes == kAttributeDirectory && !GrantRightsRecursive(path + u"\\", account, stop)) return false;
  }
  return true;
}

}  // namespace pontiro
