#pragma once
// The classic Windows colour scheme, as a fixed table.
#include "ui/SystemColors.h"

namespace pontiro {

class HeadlessSystemColors : public SystemColors {
 public:
  Color Lookup(int index) const override;
};

}  // namespace pontiro
