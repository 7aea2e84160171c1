#pragma once
// Security identifiers between the system's form and the portable SecurityId, and the user of
// an access token.
#include <optional>
#include <vector>

#include "os/SecurityId.h"
#include "platform/win32/Win32Api.h"

namespace pontiro {

SecurityId DescribeSid(PSID sid);
// The system's form of the identifier; empty when it has more parts than a SID can hold.
std::vector<unsigned char> BuildSid(const SecurityId& id);
// The user a token (opened with TOKEN_QUERY) runs as, in the system's form; empty on failure.
std::vector<unsigned char> TokenUserSid(HANDLE token);

}  // namespace pontiro
