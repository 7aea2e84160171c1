#pragma once
// Dynamic libraries loaded by full path only.
#include "os/Libraries.h"

namespace pontiro {

class Win32Libraries final : public Libraries {
 public:
  // A path that is not fully qualified is refused: it would go through the system's search
  // (current folder, PATH), where a planted library could stand in for ours.
  std::unique_ptr<Library> Load(const std::u16string& fullPath) override;
};

}  // namespace pontiro
