#pragma once
// The program's notification icon: the 8-bit record with size 488 and the calls that add,
// change and remove it. The monitor thread and the user-interface thread both use it, so the
// record is guarded.
#include <mutex>
#include <string>

#include "os/NotifyArea.h"
#include "ui/Message.h"

namespace pontiro {

class TrayIcon {
 public:
  static constexpr uint32_t kCallbackMessage = 0x8100;
  static constexpr uint32_t kFlags = 0x17;        // message, icon, tooltip and balloon fields valid
  static constexpr uint32_t kBalloonUserIcon = 4;  // the balloon shows the icon's own picture

  explicit TrayIcon(NotifyArea& notifyArea) : m_notifyArea(notifyArea) {}

  void Add(WindowHandle window, uintptr_t icon, const std::string& tip);
  void Remove();
  // Changes the picture (0 keeps it) and modifies the icon.
  void SetPicture(uintptr_t icon);
  // Shows the balloon, then forgets its text so that later changes show none.
  void ShowBalloon(const std::string& title, const std::string& text);
  NotifyIconData Record() const;

 private:
  NotifyArea& m_notifyArea;
  mutable std::mutex m_mutex;
  NotifyIconData trayIconData;
};

}  // namespace pontiro
