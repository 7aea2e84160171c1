#pragma once
// Secrets kept on disk protected for the current user: only the same user on the same machine
// gets the clear text back (the system's data protection on Windows).
#include <optional>
#include <string>
#include <string_view>

namespace pontiro {

// Mixed into every protection, so that a value is read back only by a caller that names it too,
// not by any other program the same user runs that simply asks the system.
inline constexpr std::string_view kSecretsEntropy = "KORVAT Pontiro own account password/1";

// A clear text read back; `renew` when it was protected the older way, without the entropy,
// and should be protected anew.
struct UnprotectedSecret {
  std::string clear;
  bool renew = false;
};

class Secrets {
 public:
  virtual ~Secrets() = default;
  // Opaque bytes that only Unprotect of the same user reads back; none when the system could
  // not protect the text.
  virtual std::optional<std::string> Protect(std::string_view clear) = 0;
  // Tries the entropy first and then, for values of an older version, none. None when the
  // bytes were not protected for this user or are damaged.
  virtual std::optional<UnprotectedSecret> Unprotect(std::string_view protectedBytes) = 0;
};

}  // namespace pontiro
