#pragma once
// How the own account's password lies in the configuration: protected for the current user and
// written as "protected:" followed by the bytes in hexadecimal. A value without the mark is a
// clear password from an older file, and a value protected without the program's entropy is
// from an older version; both are still read, and marked to be stored anew.
#include <optional>
#include <string>
#include <string_view>

#include "os/Secrets.h"

namespace pontiro {

inline constexpr const char* kProtectedMark = "protected:";

// "protected:" and the protected bytes in hexadecimal.
std::string StoredForm(std::string_view protectedBytes);
// The stored form; "" for an empty password, none when the system could not protect it.
std::optional<std::string> ProtectPassword(Secrets& secrets, const std::string& clear);
// The clear password, "" when a protected value cannot be read back (another user's, damaged);
// `renew` when the stored value should be replaced by a protection of today's kind.
UnprotectedSecret ReadPassword(Secrets& secrets, const std::string& stored);

}  // namespace pontiro
