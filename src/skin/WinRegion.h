#pragma once
// Owns exactly one region; hands the platform copies, never itself.
#include "ui/Bitmap.h"
#include "ui/Region.h"

namespace pontiro {

class Control;

class WinRegion {
 public:
  WinRegion() = default;
  WinRegion(const WinRegion&) = delete;
  WinRegion& operator=(const WinRegion&) = delete;

  void SetRectangle(int left, int top, int right, int bottom);
  void SetEmpty() { m_region = Region(); }
  void Subtract(const WinRegion& other) { m_region.Subtract(other.m_region); }
  Region Duplicate() const { return m_region; }
  // The bitmap's full rectangle minus every pixel of exactly `color` (no tolerance).
  void ExcludeColor(const Bitmap& bitmap, Color color);
  // Gives the window a copy of this region as its window region.
  void ApplyToWindow(Control& window, bool redraw) const;
  bool Contains(int x, int y) const { return m_region.Contains(x, y); }
  const Region& Get() const { return m_region; }

 private:
  Region m_region;
};

}  // namespace pontiro
