#include "skin/ColorKeyRegion.h"

#include <gtest/gtest.h>

#include <random>

#include "skin/RectBatch.h"

namespace pontiro {
namespace {

constexpr Color kKey = RgbColor(255, 126, 241);
const uint32_t kKeyPixel = PixelOf(kKey);
const uint32_t kInk = PixelOf(RgbColor(20, 40, 60));

TEST(ColorKeyRegionTest, NoBitmapOrNoPixelsGivesNone) {
  EXPECT_FALSE(CreateColorKeyRegion(nullptr, kKey, 0));
  const Bitmap empty;
  EXPECT_FALSE(CreateColorKeyRegion(&empty, kKey, 0));
}

TEST(ColorKeyRegionTest, NoKeyPixelGivesOneRectanglePerRow) {
  const Bitmap bitmap(7, 4, Bitmap::Format::Bits32, kInk);
  const std::optional<Region> region = CreateColorKeyRegion(&bitmap, kKey, 0);
  ASSERT_TRUE(region);
  EXPECT_EQ(region->RowRects(), (std::vector<Rect>{{0, 0, 7, 1}, {0, 1, 7, 2}, {0, 2, 7, 3}, {0, 3, 7, 4}}));
}

// The room reserved for the region after the first batch: a guess from one row is none, and
// no guess exceeds what the picture can hold.
TEST(ColorKeyRegionTest, RoomReservedAfterTheFirstBatchStaysWithinThePicture) {
  struct Case {
    const char* name;
    int width;
    int stripedRows;  // rows of alternating ink and key at the top; the rest is ink
    size_t mostCapacity;
  };
  constexpr int kHeight = 40;
  const std::vector<Case> cases{
      // The first batch fills up inside row 0 (2001 runs): one row says nothing of the others.
      {"first batch ends in its first row", 4001, 1, 4 * (2001 + 1)},
      // Two striped rows of 1001 runs: extrapolated, 1125 a row; the picture holds 1001 a row.
      {"first batch denser than the picture", 2001, 2, 1001 * kHeight},
  };
  for (const Case& c : cases) {
    Bitmap bitmap(c.width, kHeight, Bitmap::Format::Bits32, kInk);
    for (int y = 0; y < c.stripedRows; ++y) {
      for (int x = 1; x < c.width; x += 2) bitmap.SetPixel(x, y, kKeyPixel);
    }
    const std::optional<Region> region = CreateColorKeyRegion(&bitmap, kKey, 0);
    ASSERT_TRUE(region) << c.name;
    EXPECT_TRUE(region->Contains(c.width - 1, kHeight - 1)) << c.name;
    EXPECT_LE(region->Boxes().capacity(), c.mostCapacity) << c.name;
  }
}

TEST(ColorKeyRegionTest, AllKeyPixelsGiveEmptyRegion) {
  const Bitmap bitmap(5, 5, Bitmap::Format::Bits32, kKeyPixel);
  const std::optional<Region> region = CreateColorKeyRegion(&bitmap, kKey, 0);
  ASSERT_TRUE(region);
  EXPECT_TRUE(region->IsEmpty());
}

TEST(ColorKeyRegionTest, RunsEndAtKeyPixelsAndAtTheRowEnd) {
  // key ink key ink ink : a one-pixel run and a run to the right edge; the fourth byte is ignored.
  Bitmap bitmap(5, 1, Bitmap::Format::Bits32, kInk);
  bitmap.SetPixel(0, 0, kKeyPixel & 0x00FFFFFF);
  bitmap.SetPixel(2, 0, kKeyPixel);
  const std::optional<Region> region = CreateColorKeyRegion(&bitmap, kKey, 0);
  ASSERT_TRUE(region);
  EXPECT_EQ(region->Boxes(), (std::vector<Rect>{{1, 0, 2, 1}, {3, 0, 5, 1}}));
}

TEST(ColorKeyRegionTest, ToleranceIsClampedAt255PerChannel) {
  // Key red 250 with tolerance 10 in red: 250 to 255 are transparent, 249 is not.
  const Color key = RgbColor(250, 10, 10);
  const Color tolerance = RgbColor(10, 0, 0);
  struct Case {
    uint8_t red, green;
    bool transparent;
  };
  for (const Case c : {Case{249, 10, false}, Case{250, 10, true}, Case{255, 10, true}, Case{252, 11, false}}) {
    const Bitmap bitmap(1, 1, Bitmap::Format::Bits32, PixelOf(RgbColor(c.red, c.green, 10)));
    EXPECT_EQ(CreateColorKeyRegion(&bitmap, key, tolerance)->IsEmpty(), c.transparent)
        << int(c.red) << "," << int(c.green);
  }
}

TEST(ColorKeyRegionTest, ManyRunsAreMergedFromBatchesOf2000) {
  const unsigned seed = 1234;
  std::mt19937 random(seed);
  Bitmap bitmap(300, 60);
  std::vector<Rect> runs;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) bitmap.SetPixel(x, y, random() % 3 == 0 ? kKeyPixel : kInk);
    for (int x = 0; x < bitmap.Width(); ++x) {
      const int start = x;
      while (x < bitmap.Width() && bitmap.Pixel(x, y) != kKeyPixel) ++x;
      if (x > start) runs.push_back({start, y, x, y + 1});
    }
  }
  ASSERT_GT(runs.size(), 4000u);
  std::vector<int> counts, capacities;
  std::vector<Rect> bounds;
  const auto region = CreateColorKeyRegion(&bitmap, kKey, 0, [&](std::span<const Rect> batch, const Rect& b, int capacity) {
    counts.push_back(static_cast<int>(batch.size()));
    capacities.push_back(capacity);
    bounds.push_back(b);
  });
  ASSERT_TRUE(region);
  EXPECT_EQ(*region, Region::FromRects(runs)) << "seed " << seed;
  EXPECT_TRUE(region->IsCanonical());
  ASSERT_GE(counts.size(), 3u);
  for (size_t i = 0; i + 1 < counts.size(); ++i) EXPECT_EQ(counts[i], 2000);
  EXPECT_EQ(counts.back(), static_cast<int>(runs.size() % 2000));
  for (int capacity : capacities) EXPECT_EQ(capacity, 2000);
  // Each batch's bounds start afresh: the second batch does not reach back to row 0.
  EXPECT_EQ(bounds[0].top, 0);
  EXPECT_EQ(bounds[1].top, runs[2000].top);
}

TEST(ColorKeyRegionTest, RowsLongerThanABatchAndRepeatedRowsComeOutCanonical) {
  struct Case {
    const char* name;
    int width, height;
    bool (*key)(int x, int y);
  };
  const Case cases[] = {
      // 2500 runs a row: a batch ends inside a row, and one batch can lie within a single row.
      {"wide stripes", 5000, 3, [](int x, int) { return x % 2 == 0; }},
      {"wide checkerboard", 4500, 4, [](int x, int y) { return (x + y) % 2 == 0; }},
      // Equal rows merge into one band, also across the end of a batch.
      {"narrow stripes", 21, 400, [](int x, int) { return x % 3 == 0; }},
  };
  for (const Case& c : cases) {
    Bitmap bitmap(c.width, c.height);
    std::vector<Rect> runs;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) bitmap.SetPixel(x, y, c.key(x, y) ? kKeyPixel : kInk);
      for (int x = 0; x < c.width; ++x) {
        const int start = x;
        while (x < c.width && !c.key(x, y)) ++x;
        if (x > start) runs.push_back({start, y, x, y + 1});
      }
    }
    const auto region = CreateColorKeyRegion(&bitmap, kKey, 0);
    ASSERT_TRUE(region) << c.name;
    EXPECT_EQ(*region, Region::FromRects(runs)) << c.name;
    EXPECT_TRUE(region->IsCanonical()) << c.name;
    EXPECT_EQ(region->Bounds(), Region::FromRects(runs).Bounds()) << c.name;
  }
}

TEST(ColorKeyRegionTest, ExactAndTolerantScansAgreeWithEachPixel) {
  const unsigned seed = 99;
  std::mt19937 random(seed);
  for (const Color tolerance : {Color{0}, RgbColor(3, 0, 1)}) {
    const Color key = RgbColor(250, 10, 10);
    Bitmap bitmap(97, 23);
    for (int y = 0; y < bitmap.Height(); ++y) {
      // Long opaque stretches and short ones, so that both the fast and the single steps run.
      for (int x = 0; x < bitmap.Width(); ++x) {
        const bool keyish = random() % (y % 2 ? 3 : 17) == 0;
        bitmap.SetPixel(x, y, PixelOf(keyish ? RgbColor(250 + random() % 6, 10, 10 + random() % 2) : RgbColor(1, 2, 3)));
      }
    }
    const std::optional<Region> region = CreateColorKeyRegion(&bitmap, key, tolerance);
    ASSERT_TRUE(region);
    for (int y = 0; y < bitmap.Height(); ++y) {
      for (int x = 0; x < bitmap.Width(); ++x) {
        const Color c = bitmap.ColorAt(x, y);
        const bool transparent = RedOf(c) >= 250 && RedOf(c) <= 250 + RedOf(tolerance) && GreenOf(c) == 10 &&
                                 BlueOf(c) >= 10 && BlueOf(c) <= 10 + BlueOf(tolerance);
        ASSERT_EQ(region->Contains(x, y), !transparent) << "seed " << seed << " at " << x << "," << y;
      }
    }
  }
}

TEST(ColorKeyRegionTest, BatchGrowsByHundredsAndResetsItsBounds) {
  RectBatch batch;
  EXPECT_EQ(batch.Capacity(), 100);
  EXPECT_EQ(batch.Bounds(), (Rect{2147483647, 2147483647, 0, 0}));
  for (int i = 0; i < 101; ++i) batch.Add({i, 3, i + 1, 4});
  EXPECT_EQ(batch.Capacity(), 200);
  EXPECT_EQ(batch.Bounds(), (Rect{0, 3, 101, 4}));
  bool full = false;
  for (int i = 101; i < 2000; ++i) full = batch.Add({i, 3, i + 1, 4});
  EXPECT_TRUE(full);
  EXPECT_EQ(batch.Capacity(), 2000);
  batch.Reset();
  EXPECT_EQ(batch.Count(), 0);
  EXPECT_EQ(batch.Bounds(), (Rect{2147483647, 2147483647, 0, 0}));
}

}  // namespace
}  // namespace pontiro
