#pragma once
// System colours from the running system's colour scheme.
#include "ui/SystemColors.h"

namespace pontiro {

class Win32SystemColors : public SystemColors {
 public:
  Color Lookup(int index) const override;
};

}  // namespace pontiro
