#pragma once
// How the own account's password lies in the configuration: protected for the current user and
// written as "protected:" followed by the bytes in hexadecimal. A value without the mark is a
// clear password from an older file; it is still read, and written protected the next time.
#include <string>

#include "os/Secrets.h"

namespace pontiro {

inline constexpr const char* kProtectedMark = "protected:";

std::string ProtectPassword(Secrets& secrets, const std::string& clear);
// The clear password; "" when a protected value cannot be read back (another user's, damaged).
std::string ReadPassword(Secrets& secrets, const std::string& stored);

}  // namespace pontiro
