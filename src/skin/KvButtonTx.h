#pragma once
// The push button of every dialog: a KvButton that draws its caption centred over its picture,
// in a colour per look, moved by (dispX, dispY) on the left and top edges when pressed.
#include "skin/KvButton.h"
#include "skin/KvCaptioned.h"
#include "skin/KvThreeStateFontColor.h"

namespace pontiro {

class KvButtonTx : public KvCaptioned<KvButton, KvThreeStateFontColor> {
 public:
  using KvCaptioned::KvCaptioned;

  void ShowSunken() override;
  Color GetFontColorOfCurState() const override;
};

}  // namespace pontiro
