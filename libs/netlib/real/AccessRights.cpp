/*
 * Builds the library's security structures in their binary layout: SIDs become byte strings, and a
 * list of access-allowed entries becomes one self-relative descriptor whose only part is a DACL
 * placed right after the 20-byte header. AccessFor and NewShareAcl choose the masks and flags that
 * go into those entries.
 */
#include "real/AccessRights.h"

#include "real/Arguments.h"

namespace kvnet {

namespace {

// Little-endian, as the descriptor's fields are stored; `out` must already be large enough.
void PutU16(std::vector<uint8_t>& out, std::size_t at, uint32_t value) {
  out[at] = static_cast<uint8_t>(value);
  out[at + 1] = static_cast<uint8_t>(value >> 8);
}

void PutU32(std::vector<uint8_t>& out, std::size_t at, uint32_t value) {
  PutU16(out, at, value & 0xFFFF);
  PutU16(out, at + 2, value >> 16);
}

constexpr std::size_t kDescriptorHeader = 20;
constexpr std::size_t kAclHeader = 8;
constexpr std::size_t kAceHeader = 8;  // type, flags, size, mask

}  // namespace

std::optional<ObjectKind> ParseObjectKind(uint32_t value) {
  if (value == static_cast<uint32_t>(ObjectKind::kFileOrFolder)) return ObjectKind::kFileOrFolder;
  if (value == static_cast<uint32_t>(ObjectKind::kShare)) return ObjectKind::kShare;
  return std::nullopt;
}

AccessEntry AccessFor(ObjectKind kind, bool isFolder) {
  // Only a folder passes the right on: a file or a share gets flags 0, a folder 0x03, so files and
  // subfolders created in it later get the right too.
  const bool inherits = kind == ObjectKind::kFileOrFolder && isFolder;
  return {kModifyRights, inherits ? static_cast<uint8_t>(kObjectInherit | kContainerInherit) : uint8_t{0}};
}

Sid WorldSid() { return {1, {0}}; }
Sid AdministratorsSid() { return {5, {32, 544}}; }

std::optional<Sid> WellKnownAccount(std::u16string_view name) {
  if (EqualIgnoringAsciiCase(name, std::u16string_view(u"Everyone"))) return WorldSid();
  if (EqualIgnoringAsciiCase(name, std::u16string_view(u"Administrators"))) return AdministratorsSid();
  return std::nullopt;
}

std::vector<uint8_t> SidBytes(const Sid& sid) {
  // Eight bytes of revision, count and authority, then four per sub-authority: Administrators with
  // two is 16 bytes, World with one is 12.
  std::vector<uint8_t> bytes(8 + 4 * sid.subAuthorities.size());
  bytes[0] = 1;  // revision
  bytes[1] = static_cast<uint8_t>(sid.subAuthorities.size());
  for (int i = 0; i < 6; ++i) bytes[2 + i] = static_cast<uint8_t>(sid.authority >> (8 * (5 - i)));  // big-endian
  for (std::size_t i = 0; i < sid.subAuthorities.size(); ++i) PutU32(bytes, 8 + 4 * i, sid.subAuthorities[i]);
  return bytes;
}

std::vector<uint8_t> SelfRelativeDescriptor(const std::vector<AllowedAce>& dacl) {
  std::vector<uint8_t> out(kDescriptorHeader + kAclHeader);
  out[0] = 1;                                // revision
  PutU16(out, 2, 0x0004 | 0x8000);           // DACL present, self-relative
  PutU32(out, 16, kDescriptorHeader);        // the DACL follows the header; no owner, group, SACL
  for (const AllowedAce& ace : dacl) {
    const std::vector<uint8_t> sid = SidBytes(ace.sid);
    const std::size_t at = out.size();
    out.resize(at + kAceHeader + sid.size());
    out[at] = 0;  // access allowed
    out[at + 1] = ace.flags;
    PutU16(out, at + 2, static_cast<uint32_t>(kAceHeader + sid.size()));
    PutU32(out, at + 4, ace.mask);
    std::copy(sid.begin(), sid.end(), out.begin() + static_cast<std::ptrdiff_t>(at + kAceHeader));
  }
  // The ACL header is filled after the loop because its size is known only then: for NewShareAcl,
  // 8 + (8 + 12) + (8 + 16) = 52 bytes, 72 with the descriptor header.
  out[kDescriptorHeader] = 2;  // ACL revision
  PutU16(out, kDescriptorHeader + 2, static_cast<uint32_t>(out.size() - kDescriptorHeader));
  PutU16(out, kDescriptorHeader + 4, static_cast<uint32_t>(dacl.size()));
  return out;
}

std::vector<AllowedAce> NewShareAcl() { return {{WorldSid(), kModifyRights, 0}, {AdministratorsSid(), kFullControl, 0}}; }

}  // namespace kvnet
