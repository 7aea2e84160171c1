#pragma once
// The delivered skin: the dialog frame pictures and the two button configurations of the dialogs.
#include <array>

#include "skin/KvBar.h"
#include "skin/KvBrick.h"
#include "skin/KvButtonTx.h"
#include "skin/KvCheckBox.h"
#include "skin/SkinArtSource.h"
#include "ui/Bitmap.h"

namespace pontiro {

inline constexpr Color kCloseButtonTransparentColor = 12430189;
inline constexpr Color kTextButtonTransparentColor = 15395562;

// Image1 to Image9's pictures.
std::array<Bitmap, 9> SkinFramePictures(const SkinArtSource& art);
// The named picture; empty when it is missing or unreadable.
Bitmap SkinPicture(const SkinArtSource& art, std::string_view name);
// The close button: 43 x 18, four looks, no caption.
void ApplyCloseButtonSkin(const SkinArtSource& art, KvButtonTx& button);
// The text button: 108 x 23, four looks.
void ApplyTextButtonSkin(const SkinArtSource& art, KvButtonTx& button);
// The check box: 16 x 16, twelve pictures.
void ApplyCheckBoxSkin(const SkinArtSource& art, KvCheckBox& box);
// The brick (and the captioned brick): 120 x 28, three looks.
void ApplyBrickSkin(const SkinArtSource& art, KvBrick& brick);
// The scroll bar: a 200 x 20 track in three looks and an 11 x 20 indicator, centred on the
// groove's left end at position 0, with 180 pixels of travel.
void ApplyBarSkin(const SkinArtSource& art, KvBar& bar);

}  // namespace pontiro
