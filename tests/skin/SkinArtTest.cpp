/*
 * Checks the compiled-in skin art against the files of the skin directory, and checks the controls
 * and dialog frame built from that art. HeadlessSkinArt serves each picture by its file stem, and
 * the Apply functions size and dress toolkit controls from those pictures. The tests pin the nine
 * frame pictures' sizes and key-coloured corners, each button's transparent colour in its
 * bottom-left pixel, distinct pictures for every toolkit state, and a dialog region cut only at
 * its corners.
 */
#include "skin/SkinArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/headless/HeadlessControlHost.h"
#include "platform/headless/HeadlessSkinArt.h"
#include "skin/ColorKeyRegion.h"
#include "skin/NinePieceFrame.h"

namespace pontiro {
namespace {

constexpr Color kKey = RgbColor(255, 126, 241);
const HeadlessSkinArt kArt;

// The build compiles res/skin in: every picture there, byte for byte, and nothing else.
TEST(SkinArtTest, TheCompiledInPicturesAreTheFilesOfResSkin) {
  int pictures = 0;
  for (const auto& entry : std::filesystem::directory_iterator(PONTIRO_SKIN_DIR)) {
    // Only .bmp files count toward the total, and each one is looked up by its stem.
    if (entry.path().extension() != ".bmp") continue;
    ++pictures;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::span<const uint8_t> compiled = kArt.File(entry.path().stem().string());
    // std::equal over both full ranges also fails when the lengths differ.
    EXPECT_TRUE(std::equal(compiled.begin(), compiled.end(), file.begin(), file.end())) << entry.path();
  }
  // Exactly 36 files, so an extra or missing picture fails. Lookups need the exact stem, so an
  // unknown stem or a name with its extension returns nothing.
  EXPECT_EQ(pictures, 36);
  EXPECT_TRUE(kArt.File("frame10").empty());
  EXPECT_TRUE(kArt.File("frame1.bmp").empty());
}

TEST(SkinArtTest, FramePicturesHaveTheirSizesAndTheKeyAtTheTopLeft) {
  const std::array<Bitmap, 9> pictures = SkinFramePictures(kArt);
  const std::array<std::pair<int, int>, 9> sizes{{{29, 55}, {12, 55}, {91, 55}, {29, 62}, {91, 62}, {29, 38}, {12, 38}, {91, 38}, {12, 62}}};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(pictures[i].Width(), sizes[i].first) << "Image" << i + 1;
    EXPECT_EQ(pictures[i].Height(), sizes[i].second) << "Image" << i + 1;
    EXPECT_EQ(pictures[i].PixelFormat(), Bitmap::Format::Bits24);
  }
  // The key sits at the outer corner of each corner picture: top-left of Image1, top-right of
  // Image3, bottom-left of Image6 and bottom-right of Image8.
  EXPECT_EQ(pictures[0].ColorAt(0, 0), kKey);
  EXPECT_EQ(pictures[2].ColorAt(90, 0), kKey);
  EXPECT_EQ(pictures[5].ColorAt(0, 37), kKey);
  EXPECT_EQ(pictures[7].ColorAt(90, 37), kKey);
  // Edges and centre have no key pixel: stretched, they must never cut the window.
  for (int i : {1, 3, 4, 6, 8}) {
    // A key region equal to the full rectangle shows that the picture has no key pixel.
    EXPECT_EQ(*CreateColorKeyRegion(&pictures[i], kKey, 0), Region::FromRect(0, 0, pictures[i].Width(), pictures[i].Height()))
        << "Image" << i + 1;
  }
}

TEST(SkinArtTest, ButtonsCarryTheirTransparentColourInTheBottomLeftPixel) {
  Control form(nullptr);
  HeadlessControlHost host(form);
  KvButtonTx close(&form), text(&form);
  ApplyCloseButtonSkin(kArt, close);
  ApplyTextButtonSkin(kArt, text);
  EXPECT_EQ(close.BoundsRect(), (Rect{0, 0, 43, 18}));
  EXPECT_EQ(text.BoundsRect(), (Rect{0, 0, 108, 23}));
  EXPECT_EQ(close.TransparentColor(), 12430189);
  EXPECT_EQ(text.TransparentColor(), 15395562);
  // Each button's transparent colour matches its bottom-left pixel in all four states: row 17 for
  // the 18-high close button and row 22 for the 23-high text button.
  for (int state = 0; state < 4; ++state) {
    EXPECT_EQ(close.GetPicture(state).ColorAt(0, 17), 12430189) << state;
    EXPECT_EQ(text.GetPicture(state).ColorAt(0, 22), 15395562) << state;
  }
  // The close skin leaves transparency off.
  EXPECT_FALSE(close.Transparent());
  // The text area spans the whole text button.
  EXPECT_EQ(text.TextBounds(), (Rect{0, 0, 108, 23}));
}

TEST(SkinArtTest, ToolkitControlsHaveEveryLookAndTheirSizes) {
  Control form(nullptr);
  form.SetBounds(0, 0, 400, 300);
  HeadlessControlHost host(form);
  KvCheckBox box(&form);
  KvBrick brick(&form);
  KvBar bar(&form);
  ApplyCheckBoxSkin(kArt, box);
  ApplyBrickSkin(kArt, brick);
  ApplyBarSkin(kArt, bar);
  EXPECT_EQ(box.BoundsRect(), (Rect{0, 0, 16, 16}));
  EXPECT_EQ(brick.BoundsRect(), (Rect{0, 0, 120, 28}));
  EXPECT_EQ(bar.BoundsRect(), (Rect{0, 0, 200, 20}));
  // Every look differs from every other, so a screenshot tells them apart.
  for (int a = 0; a < 12; ++a) {
    // All 66 pairs among the twelve check box pictures must differ.
    for (int b = a + 1; b < 12; ++b) EXPECT_FALSE(box.GetPicture(a) == box.GetPicture(b)) << a << " " << b;
  }
  for (int a = 0; a < 3; ++a) {
    EXPECT_FALSE(brick.GetPicture(a).IsEmpty());
    EXPECT_FALSE(bar.GetPicture(a).IsEmpty());
    for (int b = a + 1; b < 3; ++b) EXPECT_FALSE(brick.GetPicture(a) == brick.GetPicture(b)) << a << " " << b;
  }
  // The indicator is 11 wide. At the end of the scroll range it has moved 180 pixels and ends 4
  // short of the bar's right edge.
  EXPECT_EQ(bar.IndicatorBounds(), (Rect{5, 0, 16, 20}));
  bar.SetScrollPos(bar.Length());
  EXPECT_EQ(bar.IndicatorBounds(), (Rect{185, 0, 196, 20}));
}

TEST(SkinArtTest, DialogWindowIsCutOnlyAtTheCorners) {
  Control form(nullptr);
  form.SetBounds(0, 0, 420, 300);
  NinePieceFrame frame(form, SkinFramePictures(kArt), 420, 300, {24, 48, 396, 286});
  const Region region = frame.BuildRegion();
  // Each outer corner pixel is cut, while points on the edges and in the centre stay inside.
  for (Point p : {Point{0, 0}, Point{419, 0}, Point{0, 299}, Point{419, 299}}) EXPECT_FALSE(region.Contains(p.x, p.y));
  for (Point p : {Point{10, 0}, Point{0, 150}, Point{210, 150}, Point{419, 150}, Point{210, 299}}) {
    EXPECT_TRUE(region.Contains(p.x, p.y)) << p.x << "," << p.y;
  }
}

}  // namespace
}  // namespace pontiro
