#include "skin/WinRegion.h"

#include <vector>

#include "ui/Control.h"

namespace pontiro {

void WinRegion::SetRectangle(int left, int top, int right, int bottom) {
  m_region = Region::FromRect(left, top, right, bottom);
}

void WinRegion::ExcludeColor(const Bitmap& bitmap, Color color) {
  SetRectangle(0, 0, bitmap.Width(), bitmap.Height());
  const uint32_t key = PixelOf(color) & 0xFFFFFF;
  // The runs are collected and taken out together; the set is the same as taking them out one
  // by one, without re-walking the region per run.
  std::vector<Rect> runs;
  for (int y = 0; y < bitmap.Height(); ++y) {
    const uint32_t* row = bitmap.Row(y);
    for (int x = 0; x < bitmap.Width();) {
      while (x < bitmap.Width() && (row[x] & 0xFFFFFF) != key) ++x;
      const int start = x;
      while (x < bitmap.Width() && (row[x] & 0xFFFFFF) == key) ++x;
      if (x > start) runs.push_back({start, y, x, y + 1});
    }
  }
  m_region.Subtract(Region::FromRects(runs));
}

void WinRegion::ApplyToWindow(Control& window, bool redraw) const { window.SetWindowRegion(Duplicate(), redraw); }

}  // namespace pontiro
