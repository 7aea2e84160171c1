#pragma once
// Caption colours of the sunken, focused and disabled looks.
#include "skin/KvCtrlFontColor.h"

namespace pontiro {

class KvThreeStateFontColor : public KvCtrlFontColor {
 public:
  Color Sunken() const { return m_sunken; }
  Color Focused() const { return m_focused; }
  Color Disabled() const { return m_disabled; }
  void SetSunken(Color color) { Store(m_sunken, color); }
  void SetFocused(Color color) { Store(m_focused, color); }
  void SetDisabled(Color color) { Store(m_disabled, color); }
  // Takes all values of the other set and notifies once.
  void Assign(const KvThreeStateFontColor& other) {
    m_sunken = other.m_sunken;
    m_focused = other.m_focused;
    m_disabled = other.m_disabled;
    Changed();
  }

 private:
  Color m_sunken = kColorNone;
  Color m_focused = kColorNone;
  Color m_disabled = kColorNone;
};

}  // namespace pontiro
