/*
 * Owns at most one handle at a time and closes it through its traits when it is replaced, reset or
 * destroyed. Moving hands the handle over and leaves the source holding the traits' "none" value,
 * so the one handle is closed only by the owner that ends up with it. Each traits struct below
 * pairs a handle type with its empty value and its release call, and the aliases at the end name
 * the owners the platform code uses.
 */
#pragma once
// A move-only owner of one Win32 handle; the traits say what "none" is and how to release it.
#include <utility>

#include "platform/win32/Win32Api.h"

namespace pontiro {

template <typename Traits>
class UniqueHandle {
 public:
  using Handle = typename Traits::Handle;

  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : m_handle(handle) {}
  ~UniqueHandle() { Reset(); }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  // Release empties the source before this object takes the handle, so the moved-from owner's
  // destructor closes nothing.
  UniqueHandle(UniqueHandle&& other) noexcept : m_handle(other.Release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    // The self check keeps a self-move from releasing and then closing the very handle it would go
    // on holding.
    if (this != &other) Reset(other.Release());
    return *this;
  }

  Handle Get() const { return m_handle; }
  explicit operator bool() const { return m_handle != Traits::None(); }
  Handle Release() { return std::exchange(m_handle, Traits::None()); }
  // The new handle is stored before the old one is closed, and the traits' none value is never
  // passed to Close, so Reset() with no argument just closes and empties.
  void Reset(Handle handle = Traits::None()) {
    const Handle old = std::exchange(m_handle, handle);
    if (old != Traits::None()) Traits::Close(old);
  }

 private:
  Handle m_handle = Traits::None();
};

struct KernelHandleTraits {
  using Handle = HANDLE;
  static Handle None() { return nullptr; }
  static void Close(Handle handle) { ::CloseHandle(handle); }
};

// CreateFileA reports failure with INVALID_HANDLE_VALUE rather than null.
struct FileHandleTraits {
  using Handle = HANDLE;
  static Handle None() { return INVALID_HANDLE_VALUE; }
  static void Close(Handle handle) { ::CloseHandle(handle); }
};

struct ModuleHandleTraits {
  using Handle = HMODULE;
  static Handle None() { return nullptr; }
  static void Close(Handle handle) { ::FreeLibrary(handle); }
};

struct IconHandleTraits {
  using Handle = HICON;
  static Handle None() { return nullptr; }
  static void Close(Handle handle) { ::DestroyIcon(handle); }
};

struct FontHandleTraits {
  using Handle = HFONT;
  static Handle None() { return nullptr; }
  static void Close(Handle handle) { ::DeleteObject(handle); }
};

// Destroying a menu destroys its submenus with it.
struct MenuHandleTraits {
  using Handle = HMENU;
  static Handle None() { return nullptr; }
  static void Close(Handle handle) { ::DestroyMenu(handle); }
};

struct WindowHandleTraits {
  using Handle = HWND;
  static Handle None() { return nullptr; }
  static void Close(Handle handle) { ::DestroyWindow(handle); }
};

using KernelHandle = UniqueHandle<KernelHandleTraits>;
using FileHandle = UniqueHandle<FileHandleTraits>;
using ModuleHandle = UniqueHandle<ModuleHandleTraits>;
using IconHandle = UniqueHandle<IconHandleTraits>;
using FontHandle = UniqueHandle<FontHandleTraits>;
using MenuHandle = UniqueHandle<MenuHandleTraits>;
using WindowGuard = UniqueHandle<WindowHandleTraits>;

}  // namespace pontiro
