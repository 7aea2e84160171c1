#pragma once
// Caption colours of the focused and disabled looks.
#include "skin/KvCtrlFontColor.h"

namespace pontiro {

class KvTwoStateFontColor : public KvCtrlFontColor {
 public:
  Color Focused() const { return m_focused; }
  Color Disabled() const { return m_disabled; }
  void SetFocused(Color color) { Store(m_focused, color); }
  void SetDisabled(Color color) { Store(m_disabled, color); }
  // Takes all values of the other set and notifies once.
  void Assign(const KvTwoStateFontColor& other) {
    m_focused = other.m_focused;
    m_disabled = other.m_disabled;
    Changed();
  }

 private:
  Color m_focused = kColorNone;
  Color m_disabled = kColorNone;
};

}  // namespace pontiro
