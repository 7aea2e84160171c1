/*
 * Loads the skin's pictures by name from a SkinArtSource and hands them to the dialog frame and
 * the skinned controls. Each Apply function builds picture names from a prefix and a look suffix.
 * A picture that cannot be read becomes an empty bitmap, so a missing file leaves that look blank
 * instead of failing.
 */
#include "skin/SkinArt.h"

#include <string>


namespace pontiro {
namespace {

// The four names are the prefix plus "_raised", "_sunken", "_focused" and "_disabled", so "close"
// asks for "close_raised" and so on. Transparency is switched off, but the key colour is still
// stored.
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
  // The art's bytes last as long as the program: the picture keeps a view and decodes on first use.
  std::optional<Bitmap> picture = Bitmap::FromBmpView(art.File(name));
  // An empty or unreadable file gives no bitmap from FromBmpView; the caller then gets an empty
  // Bitmap.
  return picture ? *picture : Bitmap();
}

std::array<Bitmap, 9> SkinFramePictures(const SkinArtSource& art) {
  std::array<Bitmap, 9> pictures;
  // Index i holds "frame" followed by i + 1, so pictures[0] is "frame1" for Image1 and pictures[8]
  // is "frame9" for Image9.
  for (int i = 0; i < 9; ++i) pictures[i] = SkinPicture(art, "frame" + std::to_string(i + 1));
  return pictures;
}

void ApplyCloseButtonSkin(const SkinArtSource& art, KvButtonTx& button) { ApplyLooks(art, button, "close", kCloseButtonTransparentColor); }

void ApplyTextButtonSkin(const SkinArtSource& art, KvButtonTx& button) { ApplyLooks(art, button, "button", kTextButtonTransparentColor); }

void ApplyCheckBoxSkin(const SkinArtSource& art, KvCheckBox& box) {
  // Three groups of four looks make the twelve pictures; the check group's sunken look, for
  // example, is "chk_check_sunken".
  const std::pair<const char*, KvFourStateAppearance*> groups[3] = {
      {"uncheck", &box.Appearance().Uncheck()}, {"check", &box.Appearance().Check()}, {"gray", &box.Appearance().Gray()}};
  for (const auto& [name, group] : groups) {
    const std::string prefix = std::string("chk_") + name;
    group->SetRaisedBmp(SkinPicture(art, prefix + "_raised"));
    group->SetSunkenBmp(SkinPicture(art, prefix + "_sunken"));
    group->SetFocusedBmp(SkinPicture(art, prefix + "_focused"));
    group->SetDisabledBmp(SkinPicture(art, prefix + "_disabled"));
  }
}

void ApplyBrickSkin(const SkinArtSource& art, KvBrick& brick) {
  brick.Appearance().SetNormalBmp(SkinPicture(art, "brick_normal"));
  brick.Appearance().SetFocusedBmp(SkinPicture(art, "brick_focused"));
  brick.Appearance().SetDisabledBmp(SkinPicture(art, "brick_disabled"));
}

void ApplyBarSkin(const SkinArtSource& art, KvBar& bar) {
  bar.Appearance().SetNormalBmp(SkinPicture(art, "bar_normal"));
  bar.Appearance().SetFocusedBmp(SkinPicture(art, "bar_focused"));
  bar.Appearance().SetDisabledBmp(SkinPicture(art, "bar_disabled"));
  bar.SetIndicator(SkinPicture(art, "bar_indicator"));
  // The origin and length fix the indicator's start and its travel on the track.
  bar.Origin().SetX(10);
  bar.Origin().SetY(10);
  bar.SetLength(180);
}

}  // namespace pontiro
