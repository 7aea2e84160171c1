/*
 * Converts security identifiers between the system's binary form and SecurityId, whose authority
 * is the six authority bytes read as one big-endian number. Also copies a token's user identifier
 * into a byte vector the caller owns.
 */
#include "platform/win32/Win32Sid.h"

namespace pontiro {

SecurityId DescribeSid(PSID sid) {
  SecurityId id;
  const SID_IDENTIFIER_AUTHORITY* authority = ::GetSidIdentifierAuthority(sid);
  // Bytes 0,0,0,0,0,5 give authority 5.
  for (BYTE part : authority->Value) id.authority = (id.authority << 8) | part;
  const UCHAR count = *::GetSidSubAuthorityCount(sid);
  for (UCHAR i = 0; i < count; ++i) id.subAuthorities.push_back(*::GetSidSubAuthority(sid, i));
  return id;
}

std::vector<unsigned char> BuildSid(const SecurityId& id) {
  if (id.subAuthorities.size() > SID_MAX_SUB_AUTHORITIES) return {};
  const auto count = static_cast<UCHAR>(id.subAuthorities.size());
  std::vector<unsigned char> sid(::GetSidLengthRequired(count));
  SID_IDENTIFIER_AUTHORITY authority{};
  // Writes the authority back big-endian: byte 5 takes the lowest eight bits and byte 0 bits 40 to
  // 47, and any higher bits are dropped.
  for (int i = 5; i >= 0; --i) authority.Value[i] = static_cast<BYTE>(id.authority >> (8 * (5 - i)));
  if (!::InitializeSid(sid.data(), &authority, count)) return {};
  for (UCHAR i = 0; i < count; ++i) *::GetSidSubAuthority(sid.data(), i) = id.subAuthorities[i];
  return sid;
}

std::vector<unsigned char> TokenUserSid(HANDLE token) {
  DWORD size = 0;
  ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  if (size == 0) return {};
  // Held as 64-bit words so that the record and the identifier inside it are aligned.
  std::vector<unsigned long long> buffer((size + sizeof(unsigned long long) - 1) / sizeof(unsigned long long));
  if (!::GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) return {};
  PSID sid = reinterpret_cast<const TOKEN_USER*>(buffer.data())->User.Sid;
  if (!sid || !::IsValidSid(sid)) return {};
  // Copied out because sid points into buffer, which is freed on return.
  std::vector<unsigned char> copy(::GetLengthSid(sid));
  if (!::CopySid(static_cast<DWORD>(copy.size()), copy.data(), sid)) return {};
  return copy;
}

}  // namespace pontiro
