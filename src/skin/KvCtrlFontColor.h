#pragma once
// Caption colours per look. -1 means the look has no colour of its own. Setting a colour that
// differs from the stored one fires the change notification.
#include <functional>

#include "ui/Color.h"

namespace pontiro {

class KvCtrlFontColor {
 public:
  virtual ~KvCtrlFontColor() = default;
  std::function<void(KvCtrlFontColor&)> OnChange;

 protected:
  KvCtrlFontColor() = default;
  KvCtrlFontColor(const KvCtrlFontColor&) = delete;
  KvCtrlFontColor& operator=(const KvCtrlFontColor&) = delete;

  void Store(Color& field, Color value) {
    if (field == value) return;
    field = value;
    Changed();
  }
  void Changed() {
    if (OnChange) OnChange(*this);
  }
};

}  // namespace pontiro
