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
    for (size_t x = 0; x < row.size(); ++x) row[x] = static_cast<int>(random() % 100) < percent;
  }
  return grid;
}

Region RegionOf(const Grid& grid) {
  std::vector<Rect> rects;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      if (grid[y][x]) rects.push_back({x, y, x + 1, y + 1});
    }
  }
  return Region::FromRects(rects);
}

void ExpectSame(const Region& region, const Grid& grid, unsigned seed) {
  ASSERT_TRUE(region.IsCanonical()) << "seed " << seed;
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
  std::mt19937 random(7);
  const Grid grid = RandomGrid(random, 50);
  std::vector<Rect> rows = RegionOf(grid).RowRects();
  Region pieces;
  for (size_t start = 0; start < rows.size(); start += 7) {
    const size_t end = std::min(rows.size(), start + 7);
    pieces.Union(Region::FromRects(std::span(rows).subspan(start, end - start)));
  }
  EXPECT_EQ(pieces, Region::FromRects(rows));
  ExpectSame(pieces, grid, 7);
}

TEST(RegionTest, RectanglesAreNormalised) {
  EXPECT_EQ(Region::FromRect(10, 20, 0, 5).Boxes(), (std::vector<Rect>{{0, 5, 10, 20}}));
  EXPECT_TRUE(Region::FromRect(3, 3, 3, 9).IsEmpty());
}

TEST(RegionTest, IdenticalRowsMergeIntoOneBoxAndOffsetMovesIt) {
  std::vector<Rect> rows;
  for (int y = 0; y < 5; ++y) rows.push_back({2, y, 8, y + 1});
  Region region = Region::FromRects(rows);
  EXPECT_EQ(region.Boxes(), (std::vector<Rect>{{2, 0, 8, 5}}));
  region.Offset(10, -1);
  EXPECT_EQ(region.Bounds(), (Rect{12, -1, 18, 4}));
  EXPECT_TRUE(region.Contains(12, -1));
  EXPECT_FALSE(region.Contains(18, 0));
}

}  // namespace
}  // namespace pontiro
