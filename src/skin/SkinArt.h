#pragma once
// The delivered skin: the dialog frame pictures and the two button configurations of the dialogs.
#include <array>

#include "skin/KvButtonTx.h"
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

}  // namespace pontiro
