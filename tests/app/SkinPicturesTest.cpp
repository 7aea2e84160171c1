// The four skinned dialogs are created at start and rarely opened: their skin pictures stay
// undecoded views of the program's art until a dialog is painted.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "peers/TfrmAskAccount.h"
#include "peers/TfrmPCList.h"
#include "peers/TfrmSearch.h"
#include "sharing/TfrmUseAccount.h"
#include "skin/KvCustomControl.h"
#include "support/ProgramTest.h"
#include "ui/Image.h"

namespace pontiro {
namespace {

// Decoded pixels of the skin pictures under `control` (frame pieces and state pictures), and of
// the surfaces that show them without a caption drawn over.
struct Decoded {
  size_t pictures = 0;
  size_t plainSurfaces = 0;
};

size_t DecodedPixels(const Bitmap& bitmap) {
  return bitmap.IsDecoded() ? static_cast<size_t>(bitmap.Width()) * bitmap.Height() : 0;
}

void CountDecoded(const Control& control, Decoded& decoded) {
  for (const Control* child : control.Children()) {
    if (const auto* image = dynamic_cast<const Image*>(child)) decoded.pictures += DecodedPixels(image->Picture());
    if (const auto* skinned = dynamic_cast<const KvCustomControl*>(child)) {
      for (int i = 0; i < skinned->StateCount(); ++i) decoded.pictures += DecodedPixels(skinned->GetPicture(i));
      if (skinned->Text().empty()) decoded.plainSurfaces += DecodedPixels(skinned->Surface());
    }
    CountDecoded(*child, decoded);
  }
}

class SkinPicturesTest : public ProgramTest {
 protected:
  struct Dialog {
    const char* name;
    std::function<Form&()> form;
    std::function<Control&()> root;
  };
  std::vector<Dialog> Dialogs() {
    return {
        {"TfrmUseAccount", [this]() -> Form& { return program().frmUseAccount(); },
         [this]() -> Control& { return program().frmUseAccount().Root(); }},
        {"TfrmAskAccount", [this]() -> Form& { return program().frmAskAccount(); },
         [this]() -> Control& { return program().frmAskAccount().Root(); }},
        {"TfrmSearch", [this]() -> Form& { return program().frmSearch(); },
         [this]() -> Control& { return program().frmSearch().Root(); }},
        {"TfrmPCList", [this]() -> Form& { return program().frmPCList(); },
         [this]() -> Control& { return program().frmPCList().Root(); }},
    };
  }
};

TEST_F(SkinPicturesTest, DialogsHoldNoDecodedSkinPicturesUntilTheyArePainted) {
  Start();
  const Bitmap frame1 = *Bitmap::FromBmp(process.skinArt.File("frame1"));
  for (const Dialog& dialog : Dialogs()) {
    Control& root = dialog.root();
    // Created, laid out, window region cut from the frame's corners: nothing decoded kept.
    Decoded before;
    CountDecoded(root, before);
    EXPECT_EQ(before.pictures, 0u) << dialog.name;
    EXPECT_EQ(before.plainSurfaces, 0u) << dialog.name;
    ASSERT_TRUE(root.WindowRegion()) << dialog.name;
    EXPECT_FALSE(root.WindowRegion()->Contains(0, 0)) << dialog.name << ": the frame's key corner is cut";
    // Painted, the frame shows its picture where no control covers it.
    const Bitmap screen = process.controlHosts.HostOf(dialog.form().Handle())->Render();
    for (const Point p : {Point{2, 40}, Point{10, 5}, Point{28, 30}}) {
      EXPECT_EQ(screen.Pixel(p.x, p.y), frame1.Pixel(p.x, p.y)) << dialog.name << " at " << p.x << "," << p.y;
    }
  }
}

}  // namespace
}  // namespace pontiro
