/*
 * Checks two WinRegion behaviours. ExcludeColor cuts from a bitmap only the pixels whose colour
 * matches exactly, and keeps the rest as row rectangles. ApplyToWindow gives the window its own
 * region, so later changes to the WinRegion leave the window's region as it was.
 */
#include "skin/WinRegion.h"

#include <gtest/gtest.h>

#include "platform/headless/HeadlessControlHost.h"

namespace pontiro {
namespace {

TEST(WinRegionTest, ExcludeColorCutsExactMatchesOnly) {
  // A 4 x 2 bitmap in (1, 2, 3). Pixels (1,0) and (2,0) get the excluded colour exactly, and (3,1)
  // differs from it by one in blue only.
  Bitmap bitmap(4, 2, Bitmap::Format::Bits32, PixelOf(RgbColor(1, 2, 3)));
  bitmap.SetPixel(1, 0, PixelOf(RgbColor(9, 9, 9)));
  bitmap.SetPixel(2, 0, PixelOf(RgbColor(9, 9, 9)));
  bitmap.SetPixel(3, 1, PixelOf(RgbColor(9, 9, 10)));
  WinRegion region;
  region.ExcludeColor(bitmap, RgbColor(9, 9, 9));
  // Row 0 splits into the pixels left and right of the cut, {0,0,1,1} and {3,0,4,1}, given as
  // left, top, right, bottom. Row 1 stays whole because (3,1) is not an exact match.
  EXPECT_EQ(region.Get().RowRects(), (std::vector<Rect>{{0, 0, 1, 1}, {3, 0, 4, 1}, {0, 1, 4, 2}}));
  EXPECT_FALSE(region.Contains(1, 0));
  EXPECT_TRUE(region.Contains(3, 1));
}

TEST(WinRegionTest, DuplicateAndApplyHandOverCopies) {
  WinRegion region;
  region.SetRectangle(0, 0, 10, 10);
  WinRegion hole;
  hole.SetRectangle(2, 2, 4, 4);
  region.Subtract(hole);
  Control window(nullptr);
  HeadlessControlHost host(window);
  region.ApplyToWindow(window, true);
  // Changing the region after applying it shows that the window kept its own region, with the
  // hole.
  region.SetRectangle(0, 0, 1, 1);
  ASSERT_TRUE(window.WindowRegion());
  EXPECT_FALSE(window.WindowRegion()->Contains(3, 3));
  EXPECT_TRUE(window.WindowRegion()->Contains(9, 9));
  // The host saw exactly one region change, the apply, and not the later SetRectangle.
  EXPECT_EQ(host.RegionChanges(), 1);
  // The duplicate is the region as it is now, not as it was applied.
  EXPECT_EQ(region.Duplicate(), Region::FromRect(0, 0, 1, 1));
}

}  // namespace
}  // namespace pontiro
