#pragma once
// Secrets kept on disk protected for the current user: only the same user on the same machine
// gets the clear text back (the system's data protection on Windows).
#include <optional>
#include <string>
#include <string_view>

namespace pontiro {

class Secrets {
 public:
  virtual ~Secrets() = default;
  // Opaque bytes that only Unprotect of the same user reads back.
  virtual std::string Protect(std::string_view clear) = 0;
  // None when the bytes were not protected for this user or are damaged.
  virtual std::optional<std::string> Unprotect(std::string_view protectedBytes) = 0;
};

}  // namespace pontiro
