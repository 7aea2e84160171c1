/*
 * Checks Region against a per-pixel reference: random grids become regions made of one unit
 * rectangle per set pixel, are united, subtracted and intersected, and each result must be
 * canonical and contain exactly the expected pixels. UnionRowOrdered, which takes a batch of
 * rectangles that mostly come in row order, is checked against the general Union both for
 * row-ordered pieces and for input that breaks the order in every way. Smaller tests cover
 * normalised rectangles, merging of identical rows and Offset.
 */
#include "ui/Region.h"

#include <gtest/gtest.h>

#include <random>

namespace pontiro {
namespace {

// A per-pixel reference: a region is the set of pixels it contains.
using Grid = std::vector<std::vector<bool>>;
constexpr int kSize = 24;

Grid RandomGrid(std::mt19937& random, int percent) {
  Grid grid(kSize, std::vector<bool>(kSize));
  for (auto& row : grid) {
    // Each cell is set when a draw in 0..99 falls below percent, so percent is the density in per
    // cent.
    for (size_t x = 0; x < row.size(); ++x) row[x] = static_cast<int>(random() % 100) < percent;
  }
  return grid;
}

Region RegionOf(const Grid& grid) {
  std::vector<Rect> rects;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // A unit rectangle per set pixel; FromRects has to merge them into bands.
      if (grid[y][x]) rects.push_back({x, y, x + 1, y + 1});
    }
  }
  return Region::FromRects(rects);
}

void ExpectSame(const Region& region, const Grid& grid, unsigned seed) {
  ASSERT_TRUE(region.IsCanonical()) << "seed " << seed;
  // Running from -1 to kSize also checks that the one-pixel border outside the grid is not
  // contained.
  for (int y = -1; y <= kSize; ++y) {
    for (int x = -1; x <= kSize; ++x) {
      const bool expected = x >= 0 && y >= 0 && x < kSize && y < kSize && grid[y][x];
      ASSERT_EQ(region.Contains(x, y), expected) << "seed " << seed << " at " << x << "," << y;
    }
  }
}

TEST(RegionTest, OperationsAgreeWithPerPixelReference) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    std::mt19937 random(seed);
    // Densities run from 10 to 94 per cent in steps of 12; seed 7 gives 10 + 7 * 12 = 94.
    const int density = 10 + static_cast<int>(seed % 8) * 12;
    const Grid a = RandomGrid(random, density), b = RandomGrid(random, density);
    Grid unite = a, subtract = a, intersect = a;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        unite[y][x] = a[y][x] || b[y][x];
        subtract[y][x] = a[y][x] && !b[y][x];
        intersect[y][x] = a[y][x] && b[y][x];
      }
    }
    // Three separate copies of a, so each operation starts from the same set.
    Region u = RegionOf(a), s = RegionOf(a), i = RegionOf(a);
    u.Union(RegionOf(b));
    s.Subtract(RegionOf(b));
    i.Intersect(RegionOf(b));
    ExpectSame(u, unite, seed);
    ExpectSame(s, subtract, seed);
    ExpectSame(i, intersect, seed);
    // Canonical form: the same set built another way gives the same array.
    EXPECT_EQ(u, Region::FromRects(u.RowRects())) << "seed " << seed;
  }
}

TEST(RegionTest, UnionOfRowOrderedPiecesEqualsRegionOfAllRows) {
  for (unsigned seed = 1; seed <= 30; ++seed) {
    std::mt19937 random(seed);
    const Grid grid = RandomGrid(random, 20 + static_cast<int>(seed % 4) * 25);
    std::vector<Rect> rows = RegionOf(grid).RowRects();
    Region byUnion, byRows;
    // Pieces of varying length, so that pieces start and end in the middle of rows.
    for (size_t start = 0; start < rows.size();) {
      // Each piece holds 1 to 40 row rectangles.
      const size_t end = std::min(rows.size(), start + 1 + random() % 40);
      const std::span<const Rect> piece = std::span(rows).subspan(start, end - start);
      byUnion.Union(Region::FromRects(piece));
      byRows.UnionRowOrdered(piece);
      start = end;
    }
    EXPECT_EQ(byUnion, Region::FromRects(rows)) << "seed " << seed;
    EXPECT_EQ(byRows, Region::FromRects(rows)) << "seed " << seed;
    EXPECT_EQ(byRows.Bounds(), Region::FromRects(rows).Bounds()) << "seed " << seed;
    ExpectSame(byRows, grid, seed);
  }
}

TEST(RegionTest, RowOrderedUnionAcceptsRowsAboveItsEnd) {
  Region region = Region::FromRect(0, 5, 10, 8);
  const std::vector<Rect> above{{20, 0, 30, 1}, {2, 6, 4, 7}};
  // The second rectangle lies inside the existing region, so only the one above adds pixels.
  region.UnionRowOrdered(above);
  Region expected = Region::FromRect(0, 5, 10, 8);
  expected.Union(Region::FromRect(20, 0, 30, 1));
  EXPECT_EQ(region, expected);
  EXPECT_TRUE(region.IsCanonical());

  // In order at first (the first row even merges into the last band), then out of order.
  Region merged = Region::FromRect(0, 5, 10, 8);
  // The first rectangle has the same span as the band 5..8 and extends it to 9; the last goes back
  // above.
  const std::vector<Rect> broken{{0, 8, 10, 9}, {0, 9, 4, 10}, {6, 3, 8, 4}};
  merged.UnionRowOrdered(broken);
  Region reference = Region::FromRect(0, 5, 10, 9);
  reference.Union(Region::FromRect(0, 9, 4, 10));
  reference.Union(Region::FromRect(6, 3, 8, 4));
  EXPECT_EQ(merged, reference);
  EXPECT_EQ(merged.Bounds(), reference.Bounds());
  EXPECT_TRUE(merged.IsCanonical());
}

// Rectangles that are mostly in row order, as a scan's batches are, with every way of breaking
// the order: bands that reach back above the one before, overlapping or touching spans, spans of
// a band with different heights, empty rectangles.
std::vector<Rect> RoughRows(std::mt19937& random) {
  std::vector<Rect> rects;
  int top = static_cast<int>(random() % 12);
  const int bands = static_cast<int>(random() % 6);
  for (int band = 0; band < bands; ++band) {
    const int height = 1 + static_cast<int>(random() % 4);
    int left = static_cast<int>(random() % 6);
    const int spans = 1 + static_cast<int>(random() % 3);
    for (int k = 0; k < spans; ++k) {
      // Widths are usually 1..5; one time in 16 they are -3..1, which gives zero or negative
      // widths.
      const int width = static_cast<int>(random() % 5) + (random() % 16 == 0 ? -3 : 1);
      // One time in 16 a span is a row taller than its band.
      const int bottom = top + height + (random() % 16 == 0 ? 1 : 0);
      rects.push_back({left, top, left + width, bottom});
      // A gap of 0..3, sometimes pulled back by 3, so spans can touch or overlap.
      left += width + static_cast<int>(random() % 4) - (random() % 8 == 0 ? 3 : 0);
    }
    // Sometimes the next band starts 1..5 rows higher, reaching above the one before.
    top += height + static_cast<int>(random() % 3) - (random() % 4 == 0 ? 1 + static_cast<int>(random() % 5) : 0);
  }
  return rects;
}

TEST(RegionTest, RowOrderedUnionEqualsTheGeneralUnionForAnyRectangles) {
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  for (int round = 0; round < 20000; ++round) {
    Region region;
    // The starting region holds 0 to 3 random rectangles.
    for (int k = static_cast<int>(random() % 4); k > 0; --k) {
      const int l = static_cast<int>(random() % 12), t = static_cast<int>(random() % 12);
      region.Union(Region::FromRect(l, t, l + 1 + static_cast<int>(random() % 10), t + 1 + static_cast<int>(random() % 6)));
    }
    // Sometimes several batches in a row, as a scan hands them over.
    Region expected = region;
    for (int batch = 1 + static_cast<int>(random() % 3); batch > 0; --batch) {
      const std::vector<Rect> rects = RoughRows(random);
      region.UnionRowOrdered(rects);
      expected.Union(Region::FromRects(rects));
      // Checked after each batch, so later batches start from a row-ordered union's result.
      ASSERT_EQ(region, expected) << "seed " << seed << ", round " << round;
      ASSERT_EQ(region.Bounds(), expected.Bounds()) << "seed " << seed << ", round " << round;
      ASSERT_TRUE(region.IsCanonical()) << "seed " << seed << ", round " << round;
    }
  }
}

TEST(RegionTest, RowOrderedUnionOfRowsThatReachBelowTheirFirstBand) {
  // The first row reaches below the region's bottom, and the second starts inside it.
  Region region = Region::FromRect(0, 0, 10, 5);
  // The first rectangle covers rows 4..8, past the region's bottom at 5; the second starts inside
  // it at row 6.
  const std::vector<Rect> rows{{0, 4, 2, 8}, {0, 6, 3, 7}};
  region.UnionRowOrdered(rows);
  EXPECT_TRUE(region.IsCanonical());
  // Only the second rectangle covers x 2, since the first ends before it.
  EXPECT_TRUE(region.Contains(2, 6));
  Region expected = Region::FromRect(0, 0, 10, 5);
  expected.Union(Region::FromRects(rows));
  EXPECT_EQ(region, expected);
}

TEST(RegionTest, RectanglesAreNormalised) {
  // Swapped corners are put back as smallest then largest.
  EXPECT_EQ(Region::FromRect(10, 20, 0, 5).Boxes(), (std::vector<Rect>{{0, 5, 10, 20}}));
  EXPECT_TRUE(Region::FromRect(3, 3, 3, 9).IsEmpty());
}

TEST(RegionTest, IdenticalRowsMergeIntoOneBoxAndOffsetMovesIt) {
  std::vector<Rect> rows;
  for (int y = 0; y < 5; ++y) rows.push_back({2, y, 8, y + 1});
  Region region = Region::FromRects(rows);
  // Five equal rows stack into one 6 by 5 box.
  EXPECT_EQ(region.Boxes(), (std::vector<Rect>{{2, 0, 8, 5}}));
  region.Offset(10, -1);
  EXPECT_EQ(region.Bounds(), (Rect{12, -1, 18, 4}));
  EXPECT_TRUE(region.Contains(12, -1));
  // The right edge is exclusive: after the move the box covers x 12..17 only.
  EXPECT_FALSE(region.Contains(18, 0));
}

}  // namespace
}  // namespace pontiro
