/*
 * Tests the picture-holding behaviour of skinned controls, using KvButton on a headless host. The
 * raised picture sets the control's size, and its bottom-left pixel sets the transparent colour.
 * Transparent mode then cuts that colour out of the window region and ignores presses there. Empty
 * state pictures fall back to the raised one, while the reported state stays the one asked for.
 * Further tests load pictures from a headless file system, copy an appearance, round-trip the
 * stored picture format and assert on bad state indexes.
 */
#include "skin/KvCustomControl.h"

#include <gtest/gtest.h>

#include "platform/headless/HeadlessControlHost.h"
#include "platform/headless/HeadlessFileSystem.h"
#include "platform/headless/HeadlessSystemText.h"
#include "skin/KvButton.h"

namespace pontiro {
namespace {

// Three distinct colours, so reading one pixel tells which picture or hole it came from.
const uint32_t kRaised = PixelOf(RgbColor(10, 20, 30));
const uint32_t kSunken = PixelOf(RgbColor(40, 50, 60));
const uint32_t kHole = PixelOf(RgbColor(109, 171, 189));

// A raised picture whose left column is in the hole colour, bottom-left pixel included.
Bitmap RaisedWithHoles(int width = 30, int height = 12) {
  Bitmap picture(width, height, Bitmap::Format::Bits24, kRaised);
  for (int y = 0; y < height; ++y) picture.SetPixel(0, y, kHole);
  return picture;
}

struct Form {
  Form() {
    root.SetBounds(0, 0, 200, 100);
    button.SetBounds(10, 10, 50, 50);
  }
  Control root{nullptr};
  HeadlessControlHost host{root};
  KvButton button{&root};
};

TEST(KvCustomControlTest, EmptyLooksShowTheRaisedPictureButReportTheirState) {
  Form f;
  f.button.Appearance().SetRaisedBmp(RaisedWithHoles());
  f.button.Appearance().SetSunkenBmp(Bitmap(30, 12, Bitmap::Format::Bits24, kSunken));
  // States 2 and 3 have no picture, so the surface shows raised while CurrentState still reports 2
  // or 3.
  for (int state : {2, 3}) {
    f.button.ShowBitmap(state);
    EXPECT_EQ(f.button.CurrentState(), state);
    EXPECT_EQ(f.button.Surface().Pixel(5, 5), kRaised) << state;
  }
  // State 1 has a sunken picture, so that picture is shown as it is.
  f.button.ShowBitmap(1);
  EXPECT_EQ(f.button.Surface().Pixel(5, 5), kSunken);
}

TEST(KvCustomControlTest, RaisedPictureFixesTheSize) {
  Form f;
  f.button.Appearance().SetRaisedBmp(RaisedWithHoles(30, 12));
  // Rects read left, top, right, bottom: 30 by 12 at (10, 10) ends at (40, 22).
  EXPECT_EQ(f.button.BoundsRect(), (Rect{10, 10, 40, 22}));
  f.button.SetBounds(5, 6, 100, 100);
  // The requested 100 by 100 is overridden and only the position is kept: 5 + 30 = 35 and 6 + 12 =
  // 18.
  EXPECT_EQ(f.button.BoundsRect(), (Rect{5, 6, 35, 18}));
  // The assigned raised picture brought its transparent colour (its bottom-left pixel).
  EXPECT_EQ(f.button.TransparentColor(), RgbColor(109, 171, 189));
}

TEST(KvCustomControlTest, TransparentControlIgnoresPressesOnItsHolesAndIsCutThere) {
  Form f;
  f.button.Appearance().SetRaisedBmp(RaisedWithHoles());
  f.button.Appearance().SetSunkenBmp(Bitmap(30, 12, Bitmap::Format::Bits24, kSunken));
  f.button.SetTransparent(true);
  // The region is in control coordinates. Column 0 holds the hole colour and is excluded, while
  // column 1 is kept.
  ASSERT_TRUE(f.button.WindowRegion());
  EXPECT_FALSE(f.button.WindowRegion()->Contains(0, 5));
  EXPECT_TRUE(f.button.WindowRegion()->Contains(1, 5));
  // A press on the cut column leaves the state at 0. One pixel to the right, the press sinks the
  // button to state 1.
  f.button.MouseDown(MouseButton::Left, 0, 5);
  EXPECT_EQ(f.button.CurrentState(), 0);
  f.button.MouseDown(MouseButton::Left, 1, 5);
  EXPECT_EQ(f.button.CurrentState(), 1);
  // On screen the form shows through the cut column.
  const Bitmap screen = f.host.Render(PixelOf(0xFFFFFF));
  EXPECT_NE(screen.Pixel(10, 15), kHole);
  EXPECT_EQ(screen.Pixel(11, 15), kSunken);
  f.button.SetTransparent(false);
  // Turning transparency off removes the region entirely.
  EXPECT_FALSE(f.button.WindowRegion());
}

TEST(KvCustomControlTest, ASystemTransparentColourSetBeforeTheHostIsResolvedWhenItArrives) {
  // Set up the way the dialogs do it: pictures and colours first, the window after.
  const Color face = RgbColor(212, 208, 200);  // the button face of the headless scheme
  Bitmap raised(30, 12, Bitmap::Format::Bits24, kRaised);
  for (int y = 0; y < raised.Height(); ++y) raised.SetPixel(0, y, PixelOf(face));
  raised.SetPixel(29, 11, kRaised);
  Control root(nullptr);
  root.SetBounds(0, 0, 200, 100);
  KvButton button(&root);
  button.Appearance().SetRaisedBmp(raised);
  button.SetTransparentColor(SystemColor(15));  // COLOR_BTNFACE
  button.SetTransparent(true);
  // Creating the host resolves the stored system colour to the scheme's face colour, and the
  // region is then cut at that colour.
  HeadlessControlHost host(root);
  EXPECT_EQ(button.TransparentColor(), face);
  ASSERT_TRUE(button.WindowRegion());
  EXPECT_FALSE(button.WindowRegion()->Contains(0, 5));
  EXPECT_TRUE(button.WindowRegion()->Contains(1, 5));
}

TEST(KvCustomControlTest, TransparentWithoutRaisedPictureNeverReacts) {
  Form f;
  // With no raised picture there is nothing to hit, so moves and presses change neither the state
  // nor the hover.
  f.button.SetTransparent(true);
  f.button.MouseMove(3, 3);
  f.button.MouseDown(MouseButton::Left, 3, 3);
  EXPECT_EQ(f.button.CurrentState(), 0);
  EXPECT_FALSE(f.button.MouseInside());
}

TEST(KvCustomControlTest, PaintsFromItsSurfaceWithoutErasing) {
  Form f;
  f.button.Appearance().SetRaisedBmp(RaisedWithHoles());
  EXPECT_TRUE(f.button.EraseBackground());
  // ShowBitmap with the state already shown causes no invalidation.
  const int before = f.host.Invalidations(f.button);
  f.button.ShowBitmap(0);  // already shown: the holder draws nothing new
  EXPECT_EQ(f.host.Invalidations(f.button), before);
  // Rendering draws from the surface, so a pixel inside the button carries the raised colour.
  const Bitmap screen = f.host.Render();
  EXPECT_EQ(screen.Pixel(10 + 5, 10 + 5), kRaised);
}

TEST(KvCustomControlTest, SurfaceGrowsWhiteUnderASmallerStatePicture) {
  Form f;
  f.button.Appearance().SetRaisedBmp(Bitmap(2, 2, Bitmap::Format::Bits24, kRaised));
  f.button.Appearance().SetSunkenBmp(Bitmap(1, 1, Bitmap::Format::Bits24, kSunken));
  // The sunken picture is shown at 1 by 1, then a larger raised picture resizes the surface to 4
  // by 4. The shown sunken pixel stays and the new area is white.
  f.button.ShowBitmap(1);
  f.button.Appearance().SetRaisedBmp(Bitmap(4, 4, Bitmap::Format::Bits24, kRaised));
  EXPECT_EQ(f.button.Surface().Width(), 4);
  EXPECT_EQ(f.button.Surface().Pixel(0, 0), kSunken);
  EXPECT_EQ(f.button.Surface().Pixel(3, 3), PixelOf(0xFFFFFF));
  // The control itself follows the raised picture's width.
  EXPECT_EQ(f.button.Width(), 4);
}

TEST(KvCustomControlTest, LoadingPictures) {
  HeadlessFileSystem files;
  const HeadlessSystemText text;
  files.CreateDirectories(u"C:\\skin");
  const std::vector<uint8_t> raised = RaisedWithHoles().ToBmp();
  files.WriteFile(u"C:\\skin\\up.bmp", std::string(raised.begin(), raised.end()));
  const std::vector<uint8_t> sunken = Bitmap(30, 12, Bitmap::Format::Bits24, kSunken).ToBmp();
  files.WriteFile(u"C:\\skin\\down.bmp", std::string(sunken.begin(), sunken.end()));

  Form f;
  // An empty directory raises out_of_range.
  EXPECT_THROW(f.button.LoadBitmapA(files, text, "", "up.bmp", "", "", ""), std::out_of_range);
  // A missing file: nothing of the call is applied, not even the pictures read before it.
  EXPECT_THROW(f.button.LoadBitmapA(files, text, "C:\\skin", "up.bmp", "down.bmp", "missing.bmp", ""), PictureLoadError);
  EXPECT_TRUE(f.button.GetPicture(0).IsEmpty());
  // Returns true once all named files load. The empty names for states 2 and 3 leave those states
  // as they were.
  EXPECT_TRUE(f.button.LoadBitmapA(files, text, "C:\\skin", "up.bmp", "down.bmp", "", ""));
  EXPECT_EQ(f.button.GetPicture(0).Pixel(1, 1), kRaised);
  EXPECT_EQ(f.button.GetPicture(1).Pixel(1, 1), kSunken);
  // An empty name keeps that state's picture.
  EXPECT_TRUE(f.button.LoadBitmapA(files, text, "C:\\skin\\", "", "up.bmp", "", ""));
  EXPECT_EQ(f.button.GetPicture(0).Pixel(1, 1), kRaised);
  EXPECT_EQ(f.button.GetPicture(1).Pixel(1, 1), kRaised);
}

TEST(KvCustomControlTest, AppearanceAssignCopiesAllFourPictures) {
  Form f;
  KvButton other(&f.root);
  other.Appearance().SetRaisedBmp(RaisedWithHoles());
  other.Appearance().SetDisabledBmp(Bitmap(30, 12, Bitmap::Format::Bits24, kSunken));
  f.button.SetAppearance(other.Appearance());
  EXPECT_EQ(f.button.GetPicture(0), other.GetPicture(0));
  EXPECT_EQ(f.button.GetPicture(3), other.GetPicture(3));
  // The copied raised picture also resizes the receiving button to 30 wide.
  EXPECT_EQ(f.button.Width(), 30);
}

TEST(KvCustomControlTest, StoredPictureRoundTrips) {
  const Bitmap picture = RaisedWithHoles(5, 3);
  const std::vector<uint8_t> stored = KvCtrlAppearance::WriteStoredPicture(picture);
  const std::optional<Bitmap> back = KvCtrlAppearance::ReadStoredPicture(stored);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, picture);
  // A stored form cut to its first 10 bytes reads back as nothing rather than a partial picture.
  EXPECT_FALSE(KvCtrlAppearance::ReadStoredPicture(std::span(stored).first(10)));
}

TEST(KvCustomControlDeathTest, StateIndexesAreChecked) {
  // A control needs at least one state. Indexes at or past the state count trip the same assertion
  // in GetPicture and in ShowBitmap.
  EXPECT_DEATH({ KvCustomControl control(nullptr, false, 0); }, "stateCount > 0");
  EXPECT_DEATH(
      {
        KvCustomControl control(nullptr, false, 2);
        control.GetPicture(2);
      },
      "index < \\(int\\) m_bitmaps.size\\(\\)");
  EXPECT_DEATH(
      {
        KvCustomControl control(nullptr, false, 2);
        control.ShowBitmap(5);
      },
      "index < \\(int\\) m_bitmaps.size\\(\\)");
}

}  // namespace
}  // namespace pontiro
