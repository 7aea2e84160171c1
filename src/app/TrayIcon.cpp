/*
 * Keeps one notification-icon record and sends it to the notify area, with a mutex so the monitor
 * thread and the user-interface thread never change or read it halfway. Add fills every field it
 * sends; SetPicture and ShowBalloon change only some fields and resend the rest as Add left them.
 * Record hands back a copy taken under the lock.
 */
#include "app/TrayIcon.h"

#include <algorithm>

namespace pontiro {

namespace {

// Copies a text into a fixed field, cut to leave room for the terminator.
template <size_t N>
void CopyCut(std::array<char, N>& field, const std::string& text) {
  field.fill('\0');
  // At most N - 1 characters are copied after the fill, so the last byte stays a terminator: a
  // 4-byte field given "abcdef" holds "abc".
  std::copy_n(text.begin(), std::min(text.size(), N - 1), field.begin());
}

}  // namespace

void TrayIcon::Add(WindowHandle window, uintptr_t icon, const std::string& tip) {
  std::lock_guard lock(m_mutex);
  trayIconData.size = NotifyIconData::kSize;
  trayIconData.window = window;
  trayIconData.icon = icon;
  trayIconData.callbackMessage = kCallbackMessage;
  trayIconData.flags = kFlags;
  CopyCut(trayIconData.tip, tip);
  m_notifyArea.Notify(NotifyAction::Add, trayIconData);
}

void TrayIcon::Remove() {
  std::lock_guard lock(m_mutex);
  m_notifyArea.Notify(NotifyAction::Delete, trayIconData);
}

void TrayIcon::SetPicture(uintptr_t icon) {
  std::lock_guard lock(m_mutex);
  if (icon != 0) trayIconData.icon = icon;
  m_notifyArea.Notify(NotifyAction::Modify, trayIconData);
}

void TrayIcon::ShowBalloon(const std::string& title, const std::string& text) {
  std::lock_guard lock(m_mutex);
  trayIconData.flags = kFlags;
  CopyCut(trayIconData.infoTitle, title);
  trayIconData.infoFlags = kBalloonUserIcon;
  CopyCut(trayIconData.info, text);
  m_notifyArea.Notify(NotifyAction::Modify, trayIconData);
  CopyCut(trayIconData.info, "");
}

NotifyIconData TrayIcon::Record() const {
  std::lock_guard lock(m_mutex);
  return trayIconData;
}

}  // namespace pontiro
