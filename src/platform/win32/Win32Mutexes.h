#pragma once
// Named kernel mutexes.
#include "os/Mutexes.h"

namespace pontiro {

class Win32Mutexes final : public Mutexes {
 public:
  std::unique_ptr<NamedMutex> CreateOwned(const std::string& name) override;
};

}  // namespace pontiro
