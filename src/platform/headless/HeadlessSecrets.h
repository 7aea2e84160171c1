#pragma once
// A stand-in for the system's data protection with the same contract: what one user protected
// only that user reads back, and damaged bytes read back as nothing. Not encryption worth the
// name; it only keeps the clear text out of the files a test looks at.
#include <string>

#include "os/Secrets.h"

namespace pontiro {

class HeadlessSecrets : public Secrets {
 public:
  std::string Protect(std::string_view clear) override;
  std::optional<std::string> Unprotect(std::string_view protectedBytes) override;

  // The user the process runs as; another user cannot read what this one protected.
  std::string user = "Administrator";
};

}  // namespace pontiro
