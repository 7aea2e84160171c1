/*
 * Tests KvButtonTx, a text button, on a headless host. Dialog builds a 108 x 23 button at (20, 30)
 * with the same grey picture for all four states and the caption "Ok". It then clears the recorded
 * text calls, so each test sees only its own drawing. The checks read the last text call for the
 * caption's ink rectangle and colour, and drive the mouse and keys through the host for clicks and
 * modal results.
 */
#include "skin/KvButtonTx.h"

#include <gtest/gtest.h>

#include "platform/headless/HeadlessControlHost.h"

namespace pontiro {
namespace {

// This is the default caption colour that the per-look colours fall back to.
constexpr Color kFontColor = RgbColor(0, 0, 128);

// A 108 x 23 text button with all four pictures and the caption "Ok" (cells 6 x 12: 12 x 12 ink).
struct Dialog {
  Dialog() {
    root.SetBounds(0, 0, 300, 100);
    Font font;
    font.color = kFontColor;
    button.SetFont(font);
    const Bitmap picture(108, 23, Bitmap::Format::Bits24, PixelOf(RgbColor(234, 234, 234)));
    // All four states share one picture, so the caption is the only thing that tells the looks
    // apart.
    for (int state = 0; state < 4; ++state) button.AssignPicture(&picture, state);
    button.SetBounds(20, 30, 108, 23);
    button.SetText("Ok");
    // Clearing here keeps the constructor's own drawing out of each test's counts and LastText.
    host.TextCalls().ClearCalls();
  }
  const HeadlessTextPainter::Call& LastText() { return host.TextCalls().Calls().back(); }
  Control root{nullptr};
  HeadlessControlHost host{root};
  KvButtonTx button{&root};
};

TEST(KvButtonTxTest, CaptionIsCentredAndMovesByOnePixelWhilePressed) {
  Dialog d;
  d.button.Repaint();
  // The 12 x 12 ink is centred by halving the slack: (108 - 12) / 2 = 48 and (23 - 12) / 2 = 5.
  EXPECT_EQ(d.LastText().ink, (Rect{48, 5, 60, 17}));
  EXPECT_EQ(d.LastText().flags, 0x25u);
  EXPECT_TRUE(d.LastText().transparent);
  // The point (50, 40) on the form is (30, 10) inside the button.
  d.host.MouseMove(50, 40);
  d.host.MouseDown(50, 40);
  EXPECT_EQ(d.button.CurrentState(), 1);
  // Entering the pressed state shifts the caption one pixel right and down, from 48, 5 to 49, 6.
  EXPECT_EQ(d.LastText().ink, (Rect{49, 6, 61, 18}));
  EXPECT_EQ(d.button.Surface().Pixel(49, 6), PixelOf(kFontColor));
  // A later repaint while still pressed draws the caption centred again.
  d.button.Repaint();
  // Only the transition into the pressed look shifts the caption, so a repaint while still pressed
  // draws it centred again.
  EXPECT_EQ(d.LastText().ink, (Rect{48, 5, 60, 17}));
  d.host.MouseUp(50, 40);
  EXPECT_EQ(d.LastText().ink, (Rect{48, 5, 60, 17}));
}

TEST(KvButtonTxTest, CaptionColourPerLook) {
  struct Case {
    int state;
    Color sunken, focused, disabled;
    Color expected;
  };
  const Color red = RgbColor(200, 0, 0);
  // State 0 keeps the font colour, and states 1, 2 and 3 take the sunken, focused and disabled
  // colours when set. Unset, states 1 and 2 fall back to the font colour and state 3 to grey.
  const std::vector<Case> cases{
      {0, red, red, red, kFontColor},
      {1, kColorNone, kColorNone, kColorNone, kFontColor},
      {2, kColorNone, kColorNone, kColorNone, kFontColor},
      {1, red, kColorNone, kColorNone, red},
      {2, kColorNone, red, kColorNone, red},
      {3, kColorNone, kColorNone, kColorNone, RgbColor(128, 128, 128)},  // the grey-text colour
      {3, kColorNone, kColorNone, red, red},
  };
  for (const Case& c : cases) {
    Dialog d;
    d.button.FontColors().SetSunken(c.sunken);
    d.button.FontColors().SetFocused(c.focused);
    d.button.FontColors().SetDisabled(c.disabled);
    d.button.ShowBitmap(c.state);
    EXPECT_EQ(d.LastText().color, c.expected) << "state " << c.state;
  }
}

TEST(KvButtonTxTest, DisabledWithoutPictureShowsRaisedWithGreyCaption) {
  Control root(nullptr);
  HeadlessControlHost host(root);
  KvButtonTx button(&root);
  // Only the raised picture is given, and the disabled state draws it with a grey caption.
  button.Appearance().SetRaisedBmp(Bitmap(108, 23, Bitmap::Format::Bits24, PixelOf(RgbColor(1, 2, 3))));
  button.SetText("Cancel");
  button.SetEnabled(false);
  EXPECT_EQ(button.CurrentState(), 3);
  EXPECT_EQ(button.Surface().Pixel(0, 0), PixelOf(RgbColor(1, 2, 3)));
  EXPECT_EQ(host.TextCalls().Calls().back().color, RgbColor(128, 128, 128));
}

TEST(KvButtonTxTest, ColourChangesNotifyOnlyOnChangeAndRepaint) {
  Dialog d;
  int notes = 0;
  KvThreeStateFontColor colors;
  colors.OnChange = [&](KvCtrlFontColor&) { ++notes; };
  // Setting a value equal to the current one sends no notification, so repeating 5 notifies once.
  colors.SetFocused(kColorNone);
  EXPECT_EQ(notes, 0);
  colors.SetFocused(5);
  colors.SetFocused(5);
  EXPECT_EQ(notes, 1);
  const size_t before = d.host.TextCalls().Calls().size();
  d.button.SetFontColors(colors);
  EXPECT_EQ(d.button.FontColors().Focused(), 5);
  // Assigning the colours repaints the caption exactly once.
  EXPECT_EQ(d.host.TextCalls().Calls().size(), before + 1);
}

TEST(KvButtonTxTest, EmptyCaptionDrawsNothing) {
  Dialog d;
  d.button.SetText("");
  d.button.ShowBitmap(2);
  EXPECT_TRUE(d.host.TextCalls().Calls().empty());
}

TEST(KvButtonTxTest, SettingBoundsResetsTheTextRectangle) {
  Dialog d;
  // The arguments are left, top, width and height, so the rectangle runs from 4, 4 to 24, 14.
  d.button.SetTextBounds(4, 4, 20, 10);
  EXPECT_EQ(d.button.TextBounds(), (Rect{4, 4, 24, 14}));
  // SetBounds resets the text rectangle to the button's whole client area.
  d.button.SetBounds(0, 0, 108, 23);
  EXPECT_EQ(d.button.TextBounds(), (Rect{0, 0, 108, 23}));
}

TEST(KvButtonTxTest, SpaceClicksOncePerKeyPressAndEnterNever) {
  Dialog d;
  int clicks = 0;
  d.button.OnClick = [&](Control&) { ++clicks; };
  d.button.SetModalResult(2);
  d.button.SetFocus();
  d.host.KeyDown(kKeySpace);
  d.host.KeyPress(' ');
  // Each KeyPress of the space bar clicks, a repeated press included, while the state stays
  // pressed until the key is released.
  d.host.KeyDown(kKeySpace);  // key repeat
  d.host.KeyPress(' ');
  EXPECT_EQ(d.button.CurrentState(), 1);
  d.host.KeyUp(kKeySpace);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(d.host.ModalResult(), 2);
  // Enter clicks nothing and leaves the button focused (state 2).
  d.host.PressKey(kKeyEnter);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(d.button.CurrentState(), 2);
}

TEST(KvButtonTxTest, MouseClickSetsTheFormsModalResultEvenToZero) {
  Dialog d;
  // The form's result is preset to 1, so the button's default result of 0 visibly overwrites it.
  d.host.SetModalResult(1);
  int clicks = 0;
  d.button.OnClick = [&](Control&) { ++clicks; };
  d.host.MouseMove(50, 40);
  d.host.MouseDown(50, 40);
  d.host.MouseUp(50, 40);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(d.host.ModalResult(), 0);
  // Released outside: no click.
  d.host.MouseDown(50, 40);
  // Moving off the button before the release cancels the click.
  d.host.MouseMove(250, 90);
  d.host.MouseUp(250, 90);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace pontiro
