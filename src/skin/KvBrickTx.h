#pragma once
// A brick with a caption drawn like a text button's, in the font's colour, or the focused or
// disabled colour of its FontColors. A brick is never pressed, so its caption never moves.
#include "skin/KvBrick.h"
#include "skin/KvCaptioned.h"
#include "skin/KvTwoStateFontColor.h"

namespace pontiro {

class KvBrickTx : public KvCaptioned<KvBrick, KvTwoStateFontColor> {
 public:
  using KvCaptioned::KvCaptioned;

  Color GetFontColorOfCurState() const override;
};

}  // namespace pontiro
