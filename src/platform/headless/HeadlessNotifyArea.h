#pragma once
// A notification area that keeps its icons and every call. Like the real one it refuses to add
// an icon twice and to change or delete one it does not have; a restart of the taskbar drops all.
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "os/NotifyArea.h"
#include "platform/headless/HeadlessFileSystem.h"

namespace pontiro {

struct NotifyCall {
  NotifyAction action;
  NotifyIconData data;
  bool succeeded;
};

class HeadlessNotifyArea : public NotifyArea {
 public:
  explicit HeadlessNotifyArea(HeadlessFileSystem& files) : m_files(files) {}

  bool Notify(NotifyAction action, const NotifyIconData& data) override;
  bool TaskbarExists() const override;
  std::unique_ptr<Icon> LoadIcon(const std::u16string& path) override;

  void SetTaskbarExists(bool exists);
  // The taskbar went away and came back: every icon is gone.
  void RestartTaskbar();
  std::vector<NotifyCall> Calls() const;
  std::vector<NotifyIconData> Icons() const;
  // The file an icon handle was loaded from.
  std::u16string IconFile(uintptr_t handle) const;

 private:
  HeadlessFileSystem& m_files;
  mutable std::mutex m_mutex;
  bool m_taskbarExists = true;
  std::map<std::pair<uintptr_t, uint32_t>, NotifyIconData> m_icons;
  std::vector<NotifyCall> m_calls;
  std::map<uintptr_t, std::u16string> m_iconFiles;
  uintptr_t m_nextIcon = 0x1000;
};

}  // namespace pontiro
