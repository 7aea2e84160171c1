/*
 * Converts the own account's password between clear text and its stored form. ProtectPassword has
 * the system protect the password, then StoredForm writes the mark and each protected byte as two
 * uppercase hex digits. ReadPassword reverses this, and passes unmarked values through as clear
 * text.
 */
#include "sharing/StoredPassword.h"

namespace pontiro {

std::string StoredForm(std::string_view protectedBytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string stored = kProtectedMark;
  // The high nibble comes first, so the byte 0x3C becomes "3C".
  for (unsigned char byte : protectedBytes) {
    stored += kDigits[byte >> 4];
    stored += kDigits[byte & 15];
  }
  return stored;
}

std::optional<std::string> ProtectPassword(Secrets& secrets, const std::string& clear) {
  if (clear.empty()) return "";
  const std::optional<std::string> bytes = secrets.Protect(clear);
  if (!bytes || bytes->empty()) return std::nullopt;
  return StoredForm(*bytes);
}

UnprotectedSecret ReadPassword(Secrets& secrets, const std::string& stored) {
  if (!stored.starts_with(kProtectedMark)) return {stored, !stored.empty()};
  const std::string hex = stored.substr(std::string(kProtectedMark).size());
  // An odd count of digits, or any character below that is not a hex digit, gives the empty
  // default.
  if (hex.size() % 2 != 0) return {};
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::string bytes;
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int high = digit(hex[i]), low = digit(hex[i + 1]);
    if (high < 0 || low < 0) return {};
    bytes += static_cast<char>(high * 16 + low);
  }
  return secrets.Unprotect(bytes).value_or(UnprotectedSecret{});
}

}  // namespace pontiro
