#pragma once
// The platform's table of system colours (window text, grey text, ...).
#include "ui/Color.h"

namespace pontiro {

class SystemColors {
 public:
  virtual ~SystemColors() = default;
  virtual Color Lookup(int index) const = 0;

  // A system colour becomes its RGB value; any other colour comes back with its top byte cleared.
  Color Resolve(Color color) const {
    if (IsSystemColor(color)) return Lookup(SystemColorIndex(color)) & 0x00FFFFFF;
    return color & 0x00FFFFFF;
  }
};

}  // namespace pontiro
