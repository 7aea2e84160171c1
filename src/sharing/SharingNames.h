#pragma once
// The names the incoming folder shares under and the folder's own name: peers rely on them.
#include <cstdint>
#include <string>

namespace pontiro {

// The share when the public account is chosen, and when the own account is; the "$" keeps both
// out of network browse lists.
inline constexpr const char16_t* kSharedFolder = u"tnSharedFolder$";
inline constexpr const char16_t* kSecurFolder = u"tnSecurFolder$";
inline constexpr const char16_t* kEveryone = u"Everyone";
inline constexpr const char16_t* kIncomingFolderName = u"\\PontiroIncoming";
inline constexpr const char16_t* kLockFileName = u"\\lock.ini";

// Object kinds of the rights calls.
inline constexpr uint32_t kFileObject = 1;
inline constexpr uint32_t kShareObject = 5;

// The incoming folder inside its base, joined as texts: a base ending in "\" (the program's
// folder, a drive root) gives two backslashes in a row, and the path is used as it stands.
inline std::u16string IncomingFolderPath(const std::u16string& incomingBase) { return incomingBase + kIncomingFolderName; }

}  // namespace pontiro
