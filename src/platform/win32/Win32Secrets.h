#pragma once
// The system's data protection (DPAPI) for the current user.
#include "os/Secrets.h"

namespace pontiro {

class Win32Secrets final : public Secrets {
 public:
  std::string Protect(std::string_view clear) override;
  std::optional<std::string> Unprotect(std::string_view protectedBytes) override;
};

}  // namespace pontiro
