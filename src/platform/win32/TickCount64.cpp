// The toolchain's threads library calls GetTickCount64, which the XP family lacks: importing it
// would keep Pontiro.exe from loading there at all. This object fills that import's slot itself
// (it is linked into the exe, so the import library's entry is never pulled in): the system's
// function where it exists, else a 64-bit count extended from GetTickCount.
#include <atomic>
#include <cstdint>

#include "platform/win32/Win32Api.h"

namespace {

using TickCount64Function = ULONGLONG(WINAPI*)();

std::atomic<uint64_t> g_lastTick{0};

ULONGLONG WINAPI ExtendedTickCount() {
  uint64_t last = g_lastTick.load();
  for (;;) {
    const uint32_t low = ::GetTickCount();
    const uint32_t lastLow = static_cast<uint32_t>(last);
    uint64_t high = last & ~uint64_t{0xFFFFFFFF};
    // Only a large step back is a wrap; a small one is a reading another thread overtook.
    if (low < lastLow && lastLow - low > 0x80000000u) high += uint64_t{1} << 32;
    const uint64_t now = high | low;
    if (now <= last) return last;
    if (g_lastTick.compare_exchange_weak(last, now)) return now;
  }
}

ULONGLONG WINAPI TickCount64() {
  static const auto system = reinterpret_cast<TickCount64Function>(
      reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "GetTickCount64")));
  return system ? system() : ExtendedTickCount();
}

}  // namespace

// The import slot by its decorated name, as the threads library refers to it.
extern "C" TickCount64Function g_importGetTickCount64 __asm__("__imp__GetTickCount64@0");
TickCount64Function g_importGetTickCount64 = &TickCount64;
