#include "skin/NinePieceFrame.h"

#include <gtest/gtest.h>

#include "platform/headless/HeadlessControlHost.h"
#include "platform/headless/HeadlessUi.h"
#include "ui/Label.h"

namespace pontiro {
namespace {

constexpr Color kKey = RgbColor(255, 126, 241);

// Corner pictures with key-coloured triangles at the outer corner; plain edges.
std::array<Bitmap, 9> FramePictures() {
  const std::array<std::pair<int, int>, 9> sizes{{{29, 55}, {12, 55}, {91, 55}, {29, 62}, {91, 62}, {29, 38}, {12, 38}, {91, 38}, {12, 62}}};
  std::array<Bitmap, 9> pictures;
  for (int i = 0; i < 9; ++i) pictures[i] = Bitmap(sizes[i].first, sizes[i].second, Bitmap::Format::Bits24, PixelOf(RgbColor(40, 60, 90)));
  for (int i : {0, 2, 5, 7}) {
    Bitmap& p = pictures[i];
    for (int d = 0; d < 4; ++d) {
      for (int k = 0; k < 4 - d; ++k) {
        const int x = (i == 2 || i == 7) ? p.Width() - 1 - k : k;
        const int y = (i == 5 || i == 7) ? p.Height() - 1 - d : d;
        p.SetPixel(x, y, PixelOf(kKey));
      }
    }
  }
  return pictures;
}

TEST(NinePieceFrameTest, SearchWindowBandsAreNormalised) {
  Control form(nullptr);
  form.SetBounds(0, 0, 435, 79);
  NinePieceFrame frame(form, FramePictures(), 435, 79, {24, 48, 24 + 387, 48 + 10});
  const Region region = frame.BuildRegion();
  // Side band: rows 41 to 54 across the full width (minus nothing, the corners are opaque there).
  for (int y : {41, 54}) EXPECT_TRUE(region.Contains(0, y) && region.Contains(434, y)) << y;
  // Outside both bands and the corners' opaque parts: the cut corner pixels and the strip
  // left of the vertical band below the top corners' rows.
  EXPECT_FALSE(region.Contains(0, 0));
  EXPECT_FALSE(region.Contains(434, 78));
  EXPECT_TRUE(region.Contains(4, 0));
  // The centre covers rows 41 to 46 from x = 24 to 343; the vertical band x = 29 to 343.
  Region centre = Region::FromRect(24, 41, 344, 47);
  Region vertical = Region::FromRect(29, 0, 344, 79);
  Region side = Region::FromRect(0, 41, 435, 55);
  Region expected = centre;
  expected.Union(vertical);
  expected.Union(side);
  Region extra = region;
  extra.Subtract(expected);
  // What remains beyond the bands comes from the corners only.
  for (const Rect& box : extra.Boxes()) EXPECT_TRUE(box.right <= 29 || box.left >= 344) << box.left;
  Region missing = expected;
  missing.Subtract(region);
  EXPECT_TRUE(missing.IsEmpty());
}

TEST(NinePieceFrameTest, CornersAreCutAtTheKeyOfImage1) {
  Control form(nullptr);
  form.SetBounds(0, 0, 300, 200);
  NinePieceFrame frame(form, FramePictures(), 300, 200, {24, 48, 24 + 200, 48 + 120});
  frame.ApplyFrameRegion(form);
  ASSERT_TRUE(form.WindowRegion());
  const Region region = *form.WindowRegion();
  for (Point p : {Point{0, 0}, Point{3, 0}, Point{299, 0}, Point{0, 199}, Point{299, 199}}) {
    EXPECT_FALSE(region.Contains(p.x, p.y)) << p.x << "," << p.y;
  }
  for (Point p : {Point{4, 0}, Point{0, 4}, Point{150, 100}, Point{295, 199}}) {
    EXPECT_TRUE(region.Contains(p.x, p.y)) << p.x << "," << p.y;
  }
}

TEST(NinePieceFrameTest, OnlyTheLeftButtonDragsTheDialog) {
  Control form(nullptr);
  form.SetBounds(0, 0, 300, 200);
  HeadlessControlHost host(form);
  HeadlessClock clock;
  RegisteredMessages names;
  HeadlessUi ui(clock, names);
  struct Recorder : WindowProcedure {
    void HandleMessage(Message& message) override { messages.push_back(message); }
    std::vector<Message> messages;
  } dialog;
  const std::unique_ptr<NativeWindow> window = ui.CreateFormWindow({"TfrmPCList", "", {0, 0, 300, 200}}, dialog);
  NinePieceFrame frame(form, FramePictures(), 300, 200, {24, 48, 224, 168});
  auto& sent = dialog.messages;
  for (int n = 1; n <= 8; ++n) {
    frame.Piece(n).OnMouseDown = [&](Control& c, MouseButton b, int, int) {
      DragByFrame(c, b, ui, window->Handle());
      EXPECT_EQ(host.CaptureControl(), nullptr);
    };
  }
  host.MouseDown(10, 10, MouseButton::Right);
  host.MouseUp(10, 10, MouseButton::Right);
  host.MouseDown(150, 100);  // Image9: no handler
  host.MouseUp(150, 100);
  EXPECT_TRUE(sent.empty());
  host.MouseDown(10, 10);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].msg, kWmNcLButtonDown);
  EXPECT_EQ(sent[0].wParam, kHitCaption);
  EXPECT_EQ(sent[0].lParam, 0);
}

}  // namespace
}  // namespace pontiro
