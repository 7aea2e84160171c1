/*
 * Reads and writes keys in one fixed section of a profile file through ProfileFiles, turning
 * integers and booleans into text and back. ParseProfileInteger decides which stored texts count
 * as numbers; any other text yields the caller's default, and a refused write becomes a
 * ConfigWriteError that names the path.
 */
#include "app/ConfigFile.h"

namespace pontiro {

namespace {
constexpr size_t kReadBufferChars = 2048;
constexpr size_t kKeyListBufferChars = 16384;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<int32_t> ParseProfileInteger(const std::string& stored) {
  std::string text = stored;
  // Only an unsigned "0x" with no leading spaces is rewritten, so "0x1F" and "$1F" both give 31,
  // "-$10" gives -16, but "-0x10" fails. A bare "0x" is too short to rewrite and fails on the 'x'.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text = "$" + text.substr(2);
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i < text.size() && text[i] == '$') {
    ++i;
    // Eight hex digits at most, so value cannot overflow; "$FFFFFFFF" wraps to -1 through the
    // int32 cast, and "-$1" gives 0xFFFFFFFF, which is also -1.
    if (i == text.size() || text.size() - i > 8) return std::nullopt;
    uint32_t value = 0;
    for (; i < text.size(); ++i) {
      const int digit = HexDigit(text[i]);
      if (digit < 0) return std::nullopt;
      value = value * 16 + static_cast<uint32_t>(digit);
    }
    const auto result = static_cast<int32_t>(value);
    return negative ? static_cast<int32_t>(0u - value) : result;
  }
  if (i == text.size()) return std::nullopt;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // Capping at 2147483648 keeps the int64 from overflowing on long inputs. That magnitude passes
    // here but fits only when negative: "-2147483648" is accepted and "2147483648" fails below.
    // Trailing spaces fail as well.
    if (value > int64_t{2147483648}) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
  return static_cast<int32_t>(value);
}

std::string ConfigFile::ReadString(const std::string& key, const std::string& defaultValue) {
  return m_profiles.ReadString(m_path, kSection, key, defaultValue, kReadBufferChars);
}

int32_t ConfigFile::ReadInteger(const std::string& key, int32_t defaultValue) {
  // A missing key reads as empty text, which does not parse, so it gives the default just as
  // malformed text does.
  return ParseProfileInteger(ReadString(key, "")).value_or(defaultValue);
}

// Any nonzero integer is true; text that does not parse gives defaultValue.
bool ConfigFile::ReadBool(const std::string& key, bool defaultValue) { return ReadInteger(key, defaultValue ? 1 : 0) != 0; }

std::vector<std::string> ConfigFile::ReadKeyNames() { return m_profiles.ReadKeyNames(m_path, kSection, kKeyListBufferChars); }

void ConfigFile::WriteString(const std::string& key, const std::string& value) {
  if (!m_profiles.WriteString(m_path, kSection, key, value)) throw ConfigWriteError(AnsiForDisplay(m_text, m_path));
}

void ConfigFile::WriteInteger(const std::string& key, int32_t value) { WriteString(key, std::to_string(value)); }

void ConfigFile::WriteBool(const std::string& key, bool value) { WriteString(key, value ? "1" : "0"); }

}  // namespace pontiro
