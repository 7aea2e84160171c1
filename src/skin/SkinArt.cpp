#include "skin/SkinArt.h"

#include <string>


namespace pontiro {
namespace {

void ApplyLooks(const SkinArtSource& art, KvButtonTx& button, const std::string& prefix, Color transparentColor) {
  KvFourStateAppearance& looks = button.Appearance();
  looks.SetRaisedBmp(SkinPicture(art, prefix + "_raised"));
  looks.SetSunkenBmp(SkinPicture(art, prefix + "_sunken"));
  looks.SetFocusedBmp(SkinPicture(art, prefix + "_focused"));
  looks.SetDisabledBmp(SkinPicture(art, prefix + "_disabled"));
  button.SetTransparent(false);
  button.SetTransparentColor(transparentColor);
}

}  // namespace

Bitmap SkinPicture(const SkinArtSource& art, std::string_view name) {
  std::optional<Bitmap> picture = Bitmap::FromBmp(art.File(name));
  return picture ? *picture : Bitmap();
}

std::array<Bitmap, 9> SkinFramePictures(const SkinArtSource& art) {
  std::array<Bitmap, 9> pictures;
  for (int i = 0; i < 9; ++i) pictures[i] = SkinPicture(art, "frame" + std::to_string(i + 1));
  return pictures;
}

void ApplyCloseButtonSkin(const SkinArtSource& art, KvButtonTx& button) { ApplyLooks(art, button, "close", kCloseButtonTransparentColor); }

void ApplyTextButtonSkin(const SkinArtSource& art, KvButtonTx& button) { ApplyLooks(art, button, "button", kTextButtonTransparentColor); }

}  // namespace pontiro
