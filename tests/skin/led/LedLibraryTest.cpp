/*
 * Checks the LED drawing library beneath the display. A builder makes a composite cell from a
 * format character, with parts placed from their natural boxes and scaled by truncation when the
 * cell is resized. An LED repaints only when its state changes. Broken invariants stop the program
 * with an assertion message that names the violated condition. Every painter here draws into one
 * 100 x 40 bitmap through a canvas layer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "skin/led/Builder.h"
#include "skin/led/LEDCollector.h"
#include "skin/led/Layers.h"
#include "skin/led/SimplePainter.h"
#include "skin/led/TBitmapLED.h"

namespace pontiro {
namespace {

using Painter = SimplePainter<CanvasLayer<NullSaver>>;

// Declaration order builds the bitmap, then the layer drawing on it, then the painter using the
// layer. Each one refers to the one before it.
struct Library {
  Bitmap target{100, 40, Bitmap::Format::Bits32, PixelOf(0)};
  CanvasLayer<NullSaver> layer{target};
  Painter painter{layer};
};

TEST(LedLibraryTest, CompositeScalesItsPartsFromTheirNaturalBoxes) {
  Library lib;
  Builder_r7_s<Painter> builder(lib.painter);
  // Left is 10, so the point's natural box (2,22)-(4,24) starts at x = 12. An unknown character
  // gives an empty pointer.
  std::unique_ptr<CompositeScalableLED> cell = builder.Build('.', 10, 0, RgbColor(0, 0, 1), RgbColor(0, 0, 2));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->OriginalLeft(), 10);
  EXPECT_EQ(cell->OriginalWidth(), 6);
  ScalableLED& dot = cell->Part(0);
  EXPECT_EQ((Rect{dot.Left(), dot.Top(), dot.Width(), dot.Height()}), (Rect{12, 22, 2, 2}));
  cell->Move(0, 0);
  // The natural cell is 6 x 27. Each part's left, top, width and height are scaled by 18 / 6
  // across and 54 / 27 down: (2, 22, 2, 2) becomes (6, 44, 6, 4).
  cell->Resize(18, 54);  // three times as wide, twice as high
  EXPECT_EQ((Rect{dot.Left(), dot.Top(), dot.Width(), dot.Height()}), (Rect{6, 44, 6, 4}));
  // Width 2 x 5 / 6 also truncates to 1, and height 2 x 13 / 27, about 0.96, truncates to 0.
  cell->Resize(5, 13);  // truncated: 2 x 5/6 -> 1, 22 x 13/27 -> 10
  EXPECT_EQ((Rect{dot.Left(), dot.Top(), dot.Width(), dot.Height()}), (Rect{1, 10, 1, 0}));
  EXPECT_FALSE(builder.Build('x', 0, 0, 0, 0));
}

TEST(LedLibraryTest, AnLedRedrawsOnlyForANewState) {
  Library lib;
  Builder_r7_s<Painter> builder(lib.painter);
  std::unique_ptr<CompositeScalableLED> cell = builder.Build('8', 0, 0, RgbColor(0, 0, 1), RgbColor(0, 0, 2));
  cell->SetState(2);  // the digit 1: b and c lit
  // Segment b is lit in the last colour given to Build, and unlit segment a takes the one before
  // it.
  EXPECT_EQ(lib.target.ColorAt(14, 4), RgbColor(0, 0, 2));
  EXPECT_EQ(lib.target.ColorAt(4, 2), RgbColor(0, 0, 1));
  // A pixel painted over by hand shows whether the next SetState repaints.
  lib.target.SetPixel(14, 4, PixelOf(RgbColor(9, 9, 9)));
  // The same state again: no repaint, so the hand-painted pixel stays.
  cell->SetState(2);
  EXPECT_EQ(lib.target.ColorAt(14, 4), RgbColor(9, 9, 9));
  // State 1 (digit 0) also lights b. The state changed, so b is repainted.
  cell->SetState(1);
  EXPECT_EQ(lib.target.ColorAt(14, 4), RgbColor(0, 0, 2));
}

// Internal errors stop the program with a message that names the violated condition.
TEST(LedLibraryDeathTest, BrokenInvariantsStopWithTheirCondition) {
  // The threadsafe style runs each death statement in a freshly started copy of the test program.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    std::string condition;
    std::function<void()> breakIt;
  };
  const std::vector<Case> cases{
      {"indexOfLED < m_LEDs.size()", [] { BasicLED_Collector().SetLEDState(0, 1); }},
      {"index < LEDCount()", [] { BasicLED_Collector().LEDAt(3); }},
      {"state >= 0 && state < StateCount()",
       [] {
         Library lib;
         // State 12 is one past the twelve states of a digit cell.
         Builder_r7_s<Painter>(lib.painter).Build('8', 0, 0, 0, 0)->SetState(12);
       }},
      {"Figure()->OriginalWidth() > 0 && Figure()->OriginalHeight() > 0",
       [] {
         Library lib;
         // A shape description whose figure has zero natural size.
         const int flat[] = {0, 2, 1, 1, 5, 1};
         const int* p = flat;
         // Make takes the pointer by reference, so it is passed through a named variable.
         ShapeLedFatory<Painter>(lib.painter).Make(p, 0, 0);
       }},
      {"m_originalWidth > 0 && m_originalHeight > 0", [] { BasicLED_Collector().Reset({}, 0, 10); }},
      {"m_width >=0 && m_height >=0",
       [] {
         Library lib;
         Builder_r7_s<Painter>(lib.painter).Build('8', 0, 0, 0, 0)->Resize(-1, 5);
       }},
      {"index < ControlPointCount()",
       [] {
         // Not a constant: GCC would warn about the read that the assertion stops.
         volatile int pastTheEnd = 2;
         BasicRectangle({0, 0}, {1, 1}).ControlPoint(pastTheEnd);
       }},
      {"pointAry != NULL",
       [] {
         Library lib;
         const int* p = nullptr;
         ShapeLedFatory<Painter>(lib.painter).Make(p, 0, 0);
       }},
      {"false",
       [] {
         Library lib;
         const int unknown[] = {9, 2, 0, 0, 4, 4};
         const int* p = unknown;
         ShapeLedFatory<Painter>(lib.painter).Make(p, 0, 0);
       }},
      {"index < (int) m_bitmaps.size()",
       [] {
         Library lib;
         // Two pictures, so index 2 is one past the end.
         TBitmapLED<Painter>(lib.painter, 2).Picture(2);
       }},
  };
  for (const Case& c : cases) {
    // The death message must contain the standard assertion text with the exact condition,
    // followed by a comma.
    EXPECT_DEATH(c.breakIt(), testing::HasSubstr("Assertion failed: " + c.condition + ",")) << c.condition;
  }
}

}  // namespace
}  // namespace pontiro
