#pragma once
// Window messages as the window procedure sees them, and the numbers the program uses.
#include <cstdint>

namespace pontiro {

using WindowHandle = uintptr_t;

struct Message {
  uint32_t msg = 0;
  uintptr_t wParam = 0;
  intptr_t lParam = 0;
  intptr_t result = 0;
};

inline constexpr uint32_t kWmNull = 0x0000;
inline constexpr uint32_t kWmClose = 0x0010;
inline constexpr uint32_t kWmSetFocus = 0x0007;
inline constexpr uint32_t kWmSysCommand = 0x0112;
inline constexpr uint32_t kWmPowerBroadcast = 0x0218;
inline constexpr uint32_t kWmLButtonUp = 0x0202;
inline constexpr uint32_t kWmRButtonUp = 0x0205;
inline constexpr uint32_t kWmUser = 0x0400;
inline constexpr uintptr_t kScClose = 0xF060;

}  // namespace pontiro
