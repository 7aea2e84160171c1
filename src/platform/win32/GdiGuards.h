#pragma once
// Move-only owners of GDI objects and memory device contexts, and a guard that puts back the
// object a device context had selected.
#include <utility>

#include "platform/win32/UniqueHandle.h"

namespace pontiro {

struct GdiObjectTraits {
  using Handle = HGDIOBJ;
  static Handle None() { return nullptr; }
  static void Close(Handle handle) { ::DeleteObject(handle); }
};

struct MemoryDcTraits {
  using Handle = HDC;
  static Handle None() { return nullptr; }
  static void Close(Handle handle) { ::DeleteDC(handle); }
};

using GdiObjectGuard = UniqueHandle<GdiObjectTraits>;
using MemoryDcGuard = UniqueHandle<MemoryDcTraits>;

class SelectionGuard {
 public:
  SelectionGuard(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(::SelectObject(dc, object)) {}
  ~SelectionGuard() { ::SelectObject(m_dc, m_previous); }
  SelectionGuard(const SelectionGuard&) = delete;
  SelectionGuard& operator=(const SelectionGuard&) = delete;

 private:
  HDC m_dc;
  HGDIOBJ m_previous;
};

}  // namespace pontiro
