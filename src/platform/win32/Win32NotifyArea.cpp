#include "platform/win32/Win32NotifyArea.h"

#include <algorithm>
#include <cstddef>

#include "platform/win32/UniqueHandle.h"

namespace pontiro {

namespace {

// The portable record names its version by its 32-bit size, 488 bytes. The shell gets the
// system's record of that version, which ends at the balloon flags: 488 bytes in a 32-bit
// program, larger in a 64-bit one, whose window and icon fields are pointer-sized.
constexpr DWORD kSystemRecordSize = NOTIFYICONDATAA_V2_SIZE;
static_assert(offsetof(NOTIFYICONDATAA, dwInfoFlags) + sizeof(DWORD) == kSystemRecordSize);
static_assert(sizeof(void*) != 4 || kSystemRecordSize == NotifyIconData::kSize);
static_assert(sizeof(NOTIFYICONDATAA::szTip) == sizeof(NotifyIconData::tip));
static_assert(sizeof(NOTIFYICONDATAA::szInfo) == sizeof(NotifyIconData::info));
static_assert(sizeof(NOTIFYICONDATAA::szInfoTitle) == sizeof(NotifyIconData::infoTitle));

// Copies a fixed text field and makes sure the system finds its terminator inside the field.
template <size_t N>
void CopyText(char (&target)[N], const std::array<char, N>& source) {
  std::copy(source.begin(), source.end(), target);
  target[N - 1] = '\0';
}

class Win32Icon final : public Icon {
 public:
  explicit Win32Icon(IconHandle icon) : m_icon(std::move(icon)) {}
  uintptr_t Handle() const override { return reinterpret_cast<uintptr_t>(m_icon.Get()); }

 private:
  IconHandle m_icon;
};

}  // namespace

bool Win32NotifyArea::Notify(NotifyAction action, const NotifyIconData& data) {
  NOTIFYICONDATAA record{};
  record.cbSize = data.size == NotifyIconData::kSize ? kSystemRecordSize : data.size;
  record.hWnd = reinterpret_cast<HWND>(data.window);
  record.uID = data.id;
  record.uFlags = data.flags;
  record.uCallbackMessage = data.callbackMessage;
  record.hIcon = reinterpret_cast<HICON>(data.icon);
  CopyText(record.szTip, data.tip);
  record.dwState = data.state;
  record.dwStateMask = data.stateMask;
  CopyText(record.szInfo, data.info);
  record.uTimeout = data.timeout;
  CopyText(record.szInfoTitle, data.infoTitle);
  record.dwInfoFlags = data.infoFlags;
  DWORD message = NIM_ADD;
  switch (action) {
    case NotifyAction::Add: message = NIM_ADD; break;
    case NotifyAction::Modify: message = NIM_MODIFY; break;
    case NotifyAction::Delete: message = NIM_DELETE; break;
  }
  return ::Shell_NotifyIconA(message, &record) != FALSE;
}

bool Win32NotifyArea::TaskbarExists() const { return ::FindWindowA("Shell_TrayWnd", nullptr) != nullptr; }

std::unique_ptr<Icon> Win32NotifyArea::LoadIcon(const std::u16string& path) {
  IconHandle icon(static_cast<HICON>(::LoadImageW(nullptr, WideArg(path), IMAGE_ICON, 0, 0, LR_LOADFROMFILE)));
  if (!icon) return nullptr;
  return std::make_unique<Win32Icon>(std::move(icon));
}

}  // namespace pontiro
