#include "ui/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "ui/NullTextPainter.h"

namespace pontiro {
namespace {

constexpr Color kInk = RgbColor(255, 0, 0);
const uint32_t kPaper = PixelOf(RgbColor(0, 0, 0));

// The reference rule, pixel by pixel: the point a hair right of and a far smaller hair below
// the pixel's top-left corner, tested by an even-odd ray to the right.
bool ReferenceInside(const std::vector<Point>& polygon, int x, int y) {
  const double px = x + 1e-4, py = y + 1e-7;
  bool inside = false;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    if ((a.y > py) == (b.y > py)) continue;
    const double cross = a.x + (py - a.y) * (b.x - a.x) / double(b.y - a.y);
    if (cross > px) inside = !inside;
  }
  return inside;
}

Bitmap Filled(const std::vector<Point>& polygon, int width, int height) {
  Bitmap b(width, height, Bitmap::Format::Bits32, kPaper);
  NullTextPainter text;
  Canvas(b, text).FillPolygon(polygon, kInk);
  return b;
}

TEST(CanvasTest, PolygonFillTakesLeftAndTopEdgesButNotRightAndBottom) {
  const Bitmap b = Filled({{2, 1}, {6, 1}, {6, 4}, {2, 4}}, 8, 6);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool inside = x >= 2 && x < 6 && y >= 1 && y < 4;
      EXPECT_EQ(b.Pixel(x, y), inside ? PixelOf(kInk) : kPaper) << x << "," << y;
    }
  }
}

TEST(CanvasTest, RandomPolygonsMatchThePerPixelRule) {
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  for (int round = 0; round < 300; ++round) {
    // Some polygons cross themselves, some poke out of the picture on every side.
    std::vector<Point> polygon(3 + random() % 7);
    for (Point& p : polygon) p = {static_cast<int>(random() % 44) - 6, static_cast<int>(random() % 40) - 6};
    const Bitmap b = Filled(polygon, 32, 28);
    for (int y = 0; y < b.Height(); ++y) {
      for (int x = 0; x < b.Width(); ++x) {
        ASSERT_EQ(b.Pixel(x, y) == PixelOf(kInk), ReferenceInside(polygon, x, y))
            << "seed " << seed << ", round " << round << ", pixel " << x << "," << y;
      }
    }
  }
}

// A line exactly halfway between two pixels takes the upper or the left one, whichever way it
// runs (the system's diamond rule).
TEST(CanvasTest, LinesStepOnePixelAlongTheLongerAxisNearestTheExactLineWithoutTheEndPoint) {
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  NullTextPainter text;
  for (int round = 0; round < 200; ++round) {
    const Point a{static_cast<int>(random() % 30), static_cast<int>(random() % 30)};
    const Point b{static_cast<int>(random() % 30), static_cast<int>(random() % 30)};
    Bitmap bitmap(30, 30, Bitmap::Format::Bits32, kPaper);
    const std::vector<Point> line{a, b};
    Canvas(bitmap, text).Polyline(line, kInk, false);
    const int dx = b.x - a.x, dy = b.y - a.y, steps = std::max(std::abs(dx), std::abs(dy));
    int lit = 0;
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 30; ++x) {
        if (bitmap.Pixel(x, y) != PixelOf(kInk)) continue;
        ++lit;
        // Position along the longer axis, and the pixel's offset across it from the exact line
        // in units of 1 / (2 x the steps along), exact in integers: from -half up to, but not
        // including, +half.
        const bool alongX = std::abs(dx) >= std::abs(dy);
        const int major = alongX ? dx : dy, minor = alongX ? dy : dx;
        const int along = alongX ? x - a.x : y - a.y, across = alongX ? y - a.y : x - a.x;
        const double t = double(along) / major;
        const int offset = (2 * across * major - 2 * along * minor) * (major > 0 ? 1 : -1);
        EXPECT_TRUE(t >= 0 && t < 1 && offset >= -steps && offset < steps)
            << "seed " << seed << " line " << a.x << "," << a.y << " to " << b.x << "," << b.y << " pixel " << x << "," << y;
      }
    }
    EXPECT_EQ(lit, steps) << "seed " << seed << " round " << round;
  }
}

TEST(CanvasTest, FillEllipseStaysInsideItsBoxAndIsSymmetric) {
  Bitmap b(12, 8, Bitmap::Format::Bits32, kPaper);
  NullTextPainter text;
  Canvas(b, text).FillEllipse({1, 1, 11, 7}, kInk);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 12; ++x) {
      const bool ink = b.Pixel(x, y) == PixelOf(kInk);
      if (x < 1 || x >= 11 || y < 1 || y >= 7) {
        EXPECT_FALSE(ink) << x << "," << y;
      } else {
        EXPECT_EQ(ink, b.Pixel(11 - x, 7 - y) == PixelOf(kInk)) << x << "," << y;
      }
    }
  }
  EXPECT_EQ(b.Pixel(6, 4), PixelOf(kInk));
}

// Drawing a picture that is still a file view gives what drawing its decoded pixels gives,
// wherever it lands; covering the whole target it leaves both undecoded until the target is read.
TEST(CanvasTest, DrawingAFileViewPaintsWhatItsDecodedPixelsPaint) {
  Bitmap picture(3, 2, Bitmap::Format::Bits24);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) picture.SetPixel(x, y, PixelOf(RgbColor(40 * x, 90 * y, 7)));
  }
  const std::vector<uint8_t> file = picture.ToBmp();
  struct Case {
    const char* name;
    int width, height, x, y;
    bool staysView;
  };
  const std::vector<Case> cases{
      {"covering the target", 3, 2, 0, 0, true},
      {"moved right", 3, 2, 1, 0, false},
      {"moved up", 3, 2, 0, -1, false},
      {"on a wider target", 4, 2, 0, 0, false},
      {"on a shorter target", 3, 1, 0, 0, false},
  };
  NullTextPainter text;
  for (const Case& c : cases) {
    Bitmap expected(c.width, c.height, Bitmap::Format::Bits32, kPaper);
    Canvas(expected, text).Draw(c.x, c.y, *Bitmap::FromBmp(file));
    const Bitmap view = *Bitmap::FromBmpView(file);
    Bitmap target(c.width, c.height, Bitmap::Format::Bits32, kPaper);
    target.SetTransparentColor(kInk);
    Canvas(target, text).Draw(c.x, c.y, view);
    EXPECT_EQ(target.IsDecoded(), !c.staysView) << c.name;
    EXPECT_EQ(view.IsDecoded(), !c.staysView) << c.name;
    EXPECT_EQ(target, expected) << c.name;
    EXPECT_EQ(target.PixelFormat(), Bitmap::Format::Bits32) << c.name;
    EXPECT_EQ(target.TransparentColor(), kInk) << c.name;
    // Drawing over it afterwards changes the target only.
    Canvas(target, text).FillRect({0, 0, 1, 1}, kInk);
    EXPECT_EQ(target.ColorAt(0, 0), kInk) << c.name;
    EXPECT_EQ(view, *Bitmap::FromBmp(file)) << c.name;
  }
}

}  // namespace
}  // namespace pontiro
