#pragma once
// The system's data protection (DPAPI) for the current user, with the program's entropy.
#include "os/Secrets.h"

namespace pontiro {

class Win32Secrets final : public Secrets {
 public:
  std::optional<std::string> Protect(std::string_view clear) override;
  std::optional<UnprotectedSecret> Unprotect(std::string_view protectedBytes) override;
};

}  // namespace pontiro
