#include "skin/KvBar.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/headless/HeadlessControlHost.h"

namespace pontiro {
namespace {

// A 120 x 16 track at (10, 20) with a 7 x 14 indicator centred on (10, 8) at position 0, so
// that the indicator's left edge lies at 7 + ScrollPos.
struct Form {
  explicit Form(KvBarKind kind = KvBarKind::Horizontal) {
    root.SetBounds(0, 0, 300, 200);
    bar.SetBounds(10, 20, 120, 16);
    bar.Appearance().SetNormalBmp(Bitmap(kind == KvBarKind::Horizontal ? 120 : 16, kind == KvBarKind::Horizontal ? 16 : 120,
                                         Bitmap::Format::Bits24, PixelOf(RgbColor(90, 90, 90))));
    bar.SetIndicator(Bitmap(7, 14, Bitmap::Format::Bits24, PixelOf(RgbColor(250, 250, 250))));
    bar.SetKind(kind);
    bar.Origin().SetX(kind == KvBarKind::Horizontal ? 10 : 8);
    bar.Origin().SetY(kind == KvBarKind::Horizontal ? 8 : 10);
    bar.SetLength(100);
    bar.OnStartScroll = [this](Control&) { events += "start "; };
    bar.OnEndScroll = [this](Control&) { events += "end "; };
    bar.OnScroll = [this](Control&, int& p, bool increasing) { events += std::to_string(p) + (increasing ? "+ " : "- "); };
  }
  Control root{nullptr};
  HeadlessControlHost host{root};
  KvBar bar{&root};
  std::string events;
};

TEST(KvBarTest, TheIndicatorIsCentredOnTheOriginAndMovesWithThePosition) {
  struct Case {
    KvBarKind kind;
    int position;
    Rect indicator;
  };
  const std::vector<Case> cases{
      {KvBarKind::Horizontal, 0, {7, 1, 14, 15}},
      {KvBarKind::Horizontal, 50, {57, 1, 64, 15}},
      // The setters do not clamp: beyond Length and below 0 the indicator goes along.
      {KvBarKind::Horizontal, 130, {137, 1, 144, 15}},
      {KvBarKind::Horizontal, -4, {3, 1, 10, 15}},
      {KvBarKind::Vertical, 0, {5, 3, 12, 17}},
      {KvBarKind::Vertical, 60, {5, 63, 12, 77}},
  };
  for (const Case& c : cases) {
    Form f(c.kind);
    f.bar.SetScrollPos(c.position);
    EXPECT_EQ(f.bar.ScrollPos(), c.position);
    EXPECT_EQ(f.bar.IndicatorBounds(), c.indicator) << "position " << c.position;
  }
  Form f;
  f.bar.OnIndicate = [](Control&, int& x) { x = 40; };
  f.bar.SetScrollPos(3);
  EXPECT_EQ(f.bar.IndicatorBounds().left, 40);
  KvBarOrigin other(f.bar);
  other.SetX(20);
  f.bar.OnIndicate = nullptr;
  f.bar.SetOrigin(other);
  // The copied origin is (20, 0): left 20 - 3 + 3, top 0 - 7.
  EXPECT_EQ(f.bar.IndicatorBounds(), (Rect{20, -7, 27, 7}));
}

TEST(KvBarTest, DraggingHoldsThePositionBetweenZeroAndLength) {
  Form f;
  f.host.MouseMove(60, 28);
  f.host.MouseDown(60, 28);
  EXPECT_TRUE(f.bar.Dragging());
  f.host.MouseMove(90, 28);
  EXPECT_EQ(f.bar.ScrollPos(), 30);
  f.host.MouseMove(250, 100);  // far past the end, outside the bar: the drag goes on
  EXPECT_EQ(f.bar.ScrollPos(), 100);
  f.host.MouseMove(5, 28);  // back before the start
  EXPECT_EQ(f.bar.ScrollPos(), 0);
  f.host.MouseMove(15, 28);
  EXPECT_EQ(f.bar.ScrollPos(), 10);
  f.host.MouseUp(15, 28);
  EXPECT_FALSE(f.bar.Dragging());
  EXPECT_EQ(f.events, "start 30+ 100+ 0- 10+ end ");
  EXPECT_EQ(f.bar.IndicatorBounds().left, 17);
}

TEST(KvBarTest, PositionsNearTheEndsOfIntDoNotWrapRound) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  struct Case {
    KvBarKind kind;
    int length, start, step;
    int position;       // after the drag step
    int indicatorStart;  // the indicator's left (horizontal) or top (vertical) edge after it
  };
  const std::vector<Case> cases{
      // Past Length near the top of int: held at Length; the indicator (7 x 14) stops where it
      // still ends within int.
      {KvBarKind::Horizontal, kMax, kMax - 2, 5, kMax, kMax - 7},
      {KvBarKind::Vertical, kMax, kMax - 2, 5, kMax, kMax - 14},
      // Before 0 from the bottom of int (the setter leaves such a position alone): held at 0.
      {KvBarKind::Horizontal, 100, kMin + 2, -5, 0, 7},
      {KvBarKind::Vertical, 100, kMin + 2, -5, 0, 3},
  };
  for (const Case& c : cases) {
    Form f(c.kind);
    f.bar.SetLength(c.length);
    f.bar.SetScrollPos(c.start);
    const bool horizontal = c.kind == KvBarKind::Horizontal;
    const Point press = horizontal ? Point{60, 28} : Point{15, 60};  // on the track
    f.host.MouseDown(press.x, press.y);
    ASSERT_TRUE(f.bar.Dragging());
    f.host.MouseMove(press.x + (horizontal ? c.step : 0), press.y + (horizontal ? 0 : c.step));
    EXPECT_EQ(f.bar.ScrollPos(), c.position) << "from " << c.start << " by " << c.step;
    const Rect indicator = f.bar.IndicatorBounds();
    EXPECT_EQ(horizontal ? indicator.left : indicator.top, c.indicatorStart) << "from " << c.start << " by " << c.step;
    f.host.MouseUp(press.x, press.y);
  }
}

TEST(KvBarTest, TheScrollHandlerHasTheLastWord) {
  Form f;
  f.bar.SetLength(20);
  f.bar.OnScroll = [](Control&, int& p, bool) { p = p > 10 ? 50 : 5; };
  f.host.MouseDown(20, 28);
  f.host.MouseMove(22, 28);
  EXPECT_EQ(f.bar.ScrollPos(), 5);
  f.host.MouseMove(60, 28);
  EXPECT_EQ(f.bar.ScrollPos(), 50);  // beyond Length, as the handler said
  EXPECT_EQ(f.bar.IndicatorBounds().left, 57);
  f.host.MouseUp(60, 28);
}

TEST(KvBarTest, PressesOnTheIndicatorDragTheBar) {
  Form f;
  f.bar.SetScrollPos(40);  // indicator from x 47 to 54 in the bar, 57 to 64 on the form
  EXPECT_EQ(f.host.ControlAt(60, 25), &f.bar);
  f.host.MouseMove(60, 25);
  f.host.MouseDown(60, 25);
  EXPECT_TRUE(f.bar.MouseCapture());
  f.host.MouseMove(70, 25);
  EXPECT_EQ(f.bar.ScrollPos(), 50);
  EXPECT_EQ(f.bar.IndicatorBounds().left, 57);
  f.host.MouseUp(70, 25);
  EXPECT_EQ(f.events, "start 50+ end ");
}

TEST(KvBarTest, LosingTheCaptureInTheMiddleOfADragEndsIt) {
  Form f;
  f.host.MouseDown(30, 28);
  f.host.MouseMove(45, 28);
  f.host.StealCapture();
  EXPECT_FALSE(f.bar.Dragging());
  EXPECT_EQ(f.events, "start 15+ end ");
  // Later moves no longer drag, and the release ends nothing a second time.
  f.host.MouseMove(80, 28);
  f.host.MouseUp(80, 28);
  EXPECT_EQ(f.bar.ScrollPos(), 15);
  EXPECT_EQ(f.events, "start 15+ end ");
}

TEST(KvBarTest, TheIndicatorIsDrawnOverTheTrack) {
  Form f;
  f.bar.SetScrollPos(50);
  const Bitmap screen = f.host.Render();
  EXPECT_EQ(screen.ColorAt(10 + 60, 20 + 8), RgbColor(250, 250, 250));
  EXPECT_EQ(screen.ColorAt(10 + 30, 20 + 8), RgbColor(90, 90, 90));
}

}  // namespace
}  // namespace pontiro
