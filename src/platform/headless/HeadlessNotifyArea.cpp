/*
 * Keeps notification icons keyed by window and id, and records every Notify call with its outcome.
 * It hands out icon handles only for files present in the headless file system. A single mutex
 * guards all of this state.
 */
#include "platform/headless/HeadlessNotifyArea.h"

namespace pontiro {

namespace {

class HeadlessIcon : public Icon {
 public:
  explicit HeadlessIcon(uintptr_t handle) : m_handle(handle) {}
  uintptr_t Handle() const override { return m_handle; }

 private:
  uintptr_t m_handle;
};

}  // namespace

bool HeadlessNotifyArea::Notify(NotifyAction action, const NotifyIconData& data) {
  std::lock_guard lock(m_mutex);
  const auto key = std::make_pair(data.window, data.id);
  const bool present = m_icons.count(key) != 0;
  // A call whose size field differs from kSize fails for every action, but it is still recorded.
  bool ok = data.size == NotifyIconData::kSize;
  switch (action) {
    case NotifyAction::Add:
      // Add fails if the window and id pair is already present; Modify and Delete fail if it is
      // absent.
      ok = ok && !present;
      if (ok) m_icons[key] = data;
      break;
    case NotifyAction::Modify:
      ok = ok && present;
      if (ok) m_icons[key] = data;
      break;
    case NotifyAction::Delete:
      ok = ok && present;
      if (ok) m_icons.erase(key);
      break;
  }
  m_calls.push_back({action, data, ok});
  return ok;
}

bool HeadlessNotifyArea::TaskbarExists() const {
  std::lock_guard lock(m_mutex);
  return m_taskbarExists;
}

// The file is checked before the lock is taken; a missing file yields null and consumes no handle.
std::unique_ptr<Icon> HeadlessNotifyArea::LoadIcon(const std::u16string& path) {
  if (!m_files.FileExists(path)) return nullptr;
  std::lock_guard lock(m_mutex);
  // Handles count up from 0x1000, one per successful load, and no code here hands a number out
  // twice.
  const uintptr_t handle = m_nextIcon++;
  m_iconFiles[handle] = path;
  return std::make_unique<HeadlessIcon>(handle);
}

void HeadlessNotifyArea::SetTaskbarExists(bool exists) {
  std::lock_guard lock(m_mutex);
  m_taskbarExists = exists;
}

void HeadlessNotifyArea::RestartTaskbar() {
  std::lock_guard lock(m_mutex);
  // Only the icons go; the call log and the files of loaded icons are kept.
  m_icons.clear();
  m_taskbarExists = true;
}

std::vector<NotifyCall> HeadlessNotifyArea::Calls() const {
  std::lock_guard lock(m_mutex);
  return m_calls;
}

std::vector<NotifyIconData> HeadlessNotifyArea::Icons() const {
  std::lock_guard lock(m_mutex);
  std::vector<NotifyIconData> icons;
  for (const auto& [key, data] : m_icons) icons.push_back(data);
  return icons;
}

std::u16string HeadlessNotifyArea::IconFile(uintptr_t handle) const {
  std::lock_guard lock(m_mutex);
  const auto it = m_iconFiles.find(handle);
  // An unknown handle gives an empty string.
  return it == m_iconFiles.end() ? std::u16string() : it->second;
}

}  // namespace pontiro
