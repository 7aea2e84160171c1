#include "skin/KvBrickTx.h"

namespace pontiro {

Color KvBrickTx::GetFontColorOfCurState() const {
  // State 1 takes the focused colour and state 2 the disabled colour; any other state takes the
  // font's own colour.
  switch (CurrentState()) {
    case 1: return FontColorOr(FontColors().Focused());
    case 2:
      return DisabledColorOr(FontColors().Disabled());
    default: return FontColorOr(kColorNone);
  }
}

}  // namespace pontiro
