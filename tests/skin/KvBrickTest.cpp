/*
 * Tests KvBrick and its text variant KvBrickTx on a headless host. The areas covered are which
 * picture each look shows, loading pictures from a headless disk, double-click timing and caption
 * colour. Form places a KvBrickTx at (10, 10) and a plain KvBrick at (100, 10), each 40 x 20.
 * Picture encodes a look number in the red channel, and Shown reads it back from the drawn
 * surface, so each check names the picture on display.
 */
#include "skin/KvBrickTx.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/HeadlessControlHost.h"
#include "platform/headless/HeadlessFileSystem.h"
#include "platform/headless/HeadlessSystemText.h"

namespace pontiro {
namespace {

// The red channel is 50 + look: look 2 gives red 52, which Shown turns back into 2.
Bitmap Picture(int look) { return Bitmap(40, 20, Bitmap::Format::Bits24, PixelOf(RgbColor(50 + look, 60, 70))); }

struct Form {
  Form() {
    root.SetBounds(0, 0, 200, 100);
    brick.SetBounds(10, 10, 40, 20);
    other.SetBounds(100, 10, 40, 20);
  }
  int Shown(KvBrick& b) const { return RedOf(b.Surface().ColorAt(3, 3)) - 50; }
  Control root{nullptr};
  HeadlessControlHost host{root};
  KvBrickTx brick{&root};
  KvBrick other{&root};
};

TEST(KvBrickTest, LooksAreNormalFocusedAndDisabledAndNeverPressed) {
  Form f;
  f.brick.Appearance().SetNormalBmp(Picture(0));
  f.brick.Appearance().SetFocusedBmp(Picture(1));
  f.brick.Appearance().SetDisabledBmp(Picture(2));
  // The point (20, 20) lies inside the brick, and hovering shows the focused picture.
  f.host.MouseMove(20, 20);
  EXPECT_EQ(f.Shown(f.brick), 1);  // hover
  f.host.MouseDown(20, 20);
  EXPECT_EQ(f.Shown(f.brick), 1);
  // Pressing does not enter a pressed state, so the hover picture stays.
  EXPECT_FALSE(f.brick.MousePressed());
  f.host.MouseUp(20, 20);
  f.host.MouseMove(90, 90);
  EXPECT_EQ(f.Shown(f.brick), 0);
  f.brick.ShowSunken();
  EXPECT_EQ(f.Shown(f.brick), 0);
  f.brick.SetEnabled(false);
  EXPECT_EQ(f.Shown(f.brick), 2);
}

TEST(KvBrickTest, WithoutAFocusedPictureFocusAndHoverShowTheNormalOne) {
  Form f;
  f.other.Appearance().SetNormalBmp(Picture(0));
  f.other.SetFocus();
  // Focus gives state 1, but with no focused picture set the normal one (0) is drawn.
  EXPECT_EQ(f.other.CurrentState(), 1);
  EXPECT_EQ(f.Shown(f.other), 0);
  f.brick.SetFocus();
  // The point (110, 20) hovers over the other brick after focus has moved away, and the state
  // stays 1.
  f.host.MouseMove(110, 20);
  EXPECT_EQ(f.other.CurrentState(), 1);
  EXPECT_EQ(f.Shown(f.other), 0);
}

TEST(KvBrickTest, LoadingKeepsThePictureOfAnEmptyName) {
  Form f;
  HeadlessFileSystem files;
  const HeadlessSystemText text;
  files.CreateDirectories(u"C:\\skin");
  for (int look = 0; look < 3; ++look) {
    const std::vector<uint8_t> bmp = Picture(look).ToBmp();
    files.WriteFile(u"C:\\skin\\" + std::u16string(1, static_cast<char16_t>(u'0' + look)) + u".bmp", std::string(bmp.begin(), bmp.end()));
  }
  // An empty disabled name below leaves this picture in place rather than clearing it.
  const Bitmap kept = Picture(9);
  f.brick.Appearance().SetDisabledBmp(kept);
  EXPECT_TRUE(f.brick.LoadBitmapA(files, text, "C:\\skin", "0.bmp", "1.bmp", ""));
  EXPECT_EQ(f.brick.Appearance().NormalBmp().ColorAt(0, 0), Picture(0).ColorAt(0, 0));
  EXPECT_EQ(f.brick.Appearance().FocusedBmp().ColorAt(0, 0), Picture(1).ColorAt(0, 0));
  EXPECT_EQ(f.brick.Appearance().DisabledBmp().ColorAt(0, 0), kept.ColorAt(0, 0));
  // A directory given with its trailing backslash loads just the same.
  EXPECT_TRUE(f.brick.LoadBitmapA(files, text, "C:\\skin\\", "", "", "2.bmp"));
  EXPECT_EQ(f.brick.Appearance().DisabledBmp().ColorAt(0, 0), Picture(2).ColorAt(0, 0));
}

TEST(KvBrickTest, DoubleClicksByTheSystemsRule) {
  struct Case {
    int elapsed, dx, dy;
    bool double_;
  };
  // These cases cover the limits: 500 ms and 2 pixels off in each axis still pair, while 501 ms or
  // 3 pixels do not.
  const std::vector<Case> cases{
      {0, 0, 0, true}, {500, 2, -2, true}, {501, 0, 0, false}, {100, 3, 0, false}, {100, 0, -3, false},
  };
  for (const Case& c : cases) {
    Form f;
    f.brick.Appearance().SetNormalBmp(Picture(0));
    int clicks = 0, doubles = 0;
    f.brick.OnClick = [&clicks](Control&) { ++clicks; };
    f.brick.OnDblClick = [&doubles](Control&) { ++doubles; };
    f.host.MouseDown(20, 20);
    f.host.MouseUp(20, 20);
    f.host.Elapse(c.elapsed);
    f.host.MouseDown(20 + c.dx, 20 + c.dy);
    f.host.MouseUp(20 + c.dx, 20 + c.dy);
    EXPECT_EQ(doubles, c.double_ ? 1 : 0) << c.elapsed << " ms, " << c.dx << "," << c.dy;
    // A double click takes the place of the second click: a pair gives one click and one double,
    // otherwise two clicks.
    EXPECT_EQ(clicks, c.double_ ? 1 : 2) << c.elapsed << " ms, " << c.dx << "," << c.dy;
  }
  // A third quick press starts a new pair; a press on another control breaks one.
  Form f;
  int doubles = 0;
  f.brick.OnDblClick = [&doubles](Control&) { ++doubles; };
  // Presses one and two pair up, the third starts a new pair, and the press at 110 on the other
  // brick breaks it, so only one double results.
  for (int x : {20, 20, 20, 110, 20}) {
    f.host.MouseDown(x, 20);
    f.host.MouseUp(x, 20);
  }
  EXPECT_EQ(doubles, 1);
}

TEST(KvBrickTxTest, CaptionColourPerLookAndNeverDisplaced) {
  struct Case {
    int state;
    Color focused, disabled, expected;
  };
  const Color font = RgbColor(0, 0, 128), red = RgbColor(200, 0, 0);
  // State 0 uses the font colour whatever is set. States 1 and 2 use the focused or disabled
  // colour when set, and otherwise the font colour or grey.
  const std::vector<Case> cases{
      {0, red, red, font},
      {1, kColorNone, kColorNone, font},
      {1, red, kColorNone, red},
      {2, kColorNone, kColorNone, RgbColor(128, 128, 128)},  // the grey-text colour
      {2, kColorNone, red, red},
  };
  for (const Case& c : cases) {
    Form f;
    Font withColour;
    withColour.color = font;
    f.brick.SetFont(withColour);
    f.brick.Appearance().SetNormalBmp(Picture(0));
    f.brick.SetText("Info");
    f.brick.FontColors().SetFocused(c.focused);
    f.brick.FontColors().SetDisabled(c.disabled);
    f.brick.ShowBitmap(c.state);
    EXPECT_EQ(f.host.TextCalls().Calls().back().color, c.expected) << "state " << c.state;
  }
  Form f;
  f.brick.Appearance().SetNormalBmp(Picture(0));
  f.brick.SetText("Info");
  // The caption drawn at rest is the reference for the pressed and sunken look.
  const Rect centred = f.host.TextCalls().Calls().back().ink;
  f.host.MouseMove(20, 20);
  f.host.MouseDown(20, 20);
  f.brick.ShowSunken();
  // Neither the press nor ShowSunken moves the caption.
  EXPECT_EQ(f.host.TextCalls().Calls().back().ink, centred);
}

}  // namespace
}  // namespace pontiro
