#pragma once
// The rights the library grants and the share's own security descriptor, built as the system's
// binary structures (self-relative descriptor, ACL, access-allowed entries, SIDs) so that they
// can be checked without the system.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kvnet {

// Read, write, execute/traverse and delete: "Modify" for files and folders, "Change" for
// shares. No WRITE_DAC, no WRITE_OWNER: the account cannot change permissions or take ownership.
inline constexpr uint32_t kModifyRights = 0x001301BF;
// Every right of a file, folder or share ("Full Control").
inline constexpr uint32_t kFullControl = 0x001F01FF;
inline constexpr uint32_t kWriteDac = 0x00040000;
inline constexpr uint32_t kWriteOwner = 0x00080000;

// Entry flags: inherited by files, by subfolders.
inline constexpr uint8_t kObjectInherit = 0x01;
inline constexpr uint8_t kContainerInherit = 0x02;

// The object kinds AddAccessRight takes, as the system's security object types.
enum class ObjectKind : uint32_t { kFileOrFolder = 1, kShare = 5 };
std::optional<ObjectKind> ParseObjectKind(uint32_t value);

struct AccessEntry {
  uint32_t mask = 0;
  uint8_t inheritance = 0;
};
// What AddAccessRight grants on an object of that kind. A folder passes the right on to the
// files and subfolders that arrive in it later.
AccessEntry AccessFor(ObjectKind kind, bool isFolder);

struct Sid {
  uint64_t authority = 0;  // 48-bit identifier authority
  std::vector<uint32_t> subAuthorities;
  bool operator==(const Sid&) const = default;
};
Sid WorldSid();           // S-1-1-0, "Everyone"
Sid AdministratorsSid();  // S-1-5-32-544
// Accounts whose names the system translates ("Everyone" is "Jeder", "Tout le monde", ... on other
// languages' Windows): their fixed SIDs, found by the English name without regard to case.
std::optional<Sid> WellKnownAccount(std::u16string_view name);
std::vector<uint8_t> SidBytes(const Sid& sid);

struct AllowedAce {
  Sid sid;
  uint32_t mask = 0;
  uint8_t flags = 0;
};
// A self-relative security descriptor holding only a DACL with these access-allowed entries.
std::vector<uint8_t> SelfRelativeDescriptor(const std::vector<AllowedAce>& dacl);

// A new share's permissions: everybody may read, write and modify, administrators hold full
// control. Who really gets in is decided by the folder's own rights, which AddAccessRight grants
// per account; a share that lets in less would lock out accounts given rights on the folder
// alone, e.g. after the incoming folder moves.
std::vector<AllowedAce> NewShareAcl();

}  // namespace kvnet
