#include "skin/SkinArt.h"

#include <string>

#include "skin/SkinArtData.h"

namespace pontiro {
namespace {

void ApplyLooks(KvButtonTx& button, const std::string& prefix, Color transparentColor) {
  KvFourStateAppearance& looks = button.Appearance();
  looks.SetRaisedBmp(SkinPicture(prefix + "_raised"));
  looks.SetSunkenBmp(SkinPicture(prefix + "_sunken"));
  looks.SetFocusedBmp(SkinPicture(prefix + "_focused"));
  looks.SetDisabledBmp(SkinPicture(prefix + "_disabled"));
  button.SetTransparent(false);
  button.SetTransparentColor(transparentColor);
}

}  // namespace

Bitmap SkinPicture(std::string_view name) {
  std::optional<Bitmap> picture = Bitmap::FromBmp(SkinArtFile(name));
  return picture ? *picture : Bitmap();
}

std::array<Bitmap, 9> SkinFramePictures() {
  std::array<Bitmap, 9> pictures;
  for (int i = 0; i < 9; ++i) pictures[i] = SkinPicture("frame" + std::to_string(i + 1));
  return pictures;
}

void ApplyCloseButtonSkin(KvButtonTx& button) { ApplyLooks(button, "close", kCloseButtonTransparentColor); }

void ApplyTextButtonSkin(KvButtonTx& button) { ApplyLooks(button, "button", kTextButtonTransparentColor); }

}  // namespace pontiro
