#pragma once
// The program's settings: the profile file beside the executable (its name with ".ini"),
// section "SYSTEM". Nothing is cached: every read and write goes to the file at once.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "os/ProfileFiles.h"
#include "os/SystemText.h"

namespace pontiro {

// A write the system refused: "Unable to write to <path>".
class ConfigWriteError : public std::runtime_error {
 public:
  explicit ConfigWriteError(const std::string& shownPath) : std::runtime_error("Unable to write to " + shownPath) {}
};

class ConfigFile {
 public:
  static constexpr const char* kSection = "SYSTEM";

  ConfigFile(ProfileFiles& profiles, const SystemText& text, std::u16string path)
      : m_profiles(profiles), m_text(text), m_path(std::move(path)) {}

  const std::u16string& Path() const { return m_path; }
  std::string ReadString(const std::string& key, const std::string& defaultValue);
  // Decimal, "$" or "0x" hexadecimal; anything else gives the default.
  int32_t ReadInteger(const std::string& key, int32_t defaultValue);
  bool ReadBool(const std::string& key, bool defaultValue);
  std::vector<std::string> ReadKeyNames();

  void WriteString(const std::string& key, const std::string& value);
  void WriteInteger(const std::string& key, int32_t value);
  void WriteBool(const std::string& key, bool value);

 private:
  ProfileFiles& m_profiles;
  const SystemText& m_text;
  const std::u16string m_path;
};

// The integer a profile text stands for, as the configuration reads it.
std::optional<int32_t> ParseProfileInteger(const std::string& text);

}  // namespace pontiro
