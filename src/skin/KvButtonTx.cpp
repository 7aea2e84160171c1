/*
 * Pressing marks the caption for one displaced drawing; the caption colour follows the current
 * state, else the font's colour.
 */
#include "skin/KvButtonTx.h"

namespace pontiro {

void KvButtonTx::ShowSunken() {
  Caption().MarkSunken();
  KvButton::ShowSunken();
}

Color KvButtonTx::GetFontColorOfCurState() const {
  switch (CurrentState()) {
    case 1: return FontColorOr(FontColors().Sunken());
    case 2: return FontColorOr(FontColors().Focused());
    case 3:
      return DisabledColorOr(FontColors().Disabled());
    default: return FontColorOr(kColorNone);
  }
}

}  // namespace pontiro
