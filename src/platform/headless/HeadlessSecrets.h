#pragma once
// A stand-in for the system's data protection with the same contract: what one user protected
// only that user reads back, damaged bytes read back as nothing, and the program's entropy is
// mixed in, with values of an older version (none) still read and marked for renewal. Not encryption worth the
// name; it only keeps the clear text out of the files a test looks at.
#include <string>

#include "os/Secrets.h"

namespace pontiro {

class HeadlessSecrets : public Secrets {
 public:
  std::optional<std::string> Protect(std::string_view clear) override;
  std::optional<UnprotectedSecret> Unprotect(std::string_view protectedBytes) override;
  // What an older version stored: protected for the user without the entropy.
  std::string ProtectWithoutEntropy(std::string_view clear) const;

  // The user the process runs as; another user cannot read what this one protected.
  std::string user = "Administrator";
  // Set, every protection fails, as the system's can (no profile loaded, out of memory).
  bool failProtect = false;
};

}  // namespace pontiro
