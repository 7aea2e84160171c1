#pragma once
// The system's profile ("INI") file functions, used with full paths. Sections and keys are
// matched without regard to case; sections, keys and values are ANSI text, as the file holds them.
#include <cstddef>
#include <string>
#include <vector>

namespace pontiro {

class ProfileFiles {
 public:
  virtual ~ProfileFiles() = default;
  // At most bufferChars - 1 characters come back, as with the system call.
  virtual std::string ReadString(const std::u16string& path, const std::string& section, const std::string& key,
                                 const std::string& defaultValue, size_t bufferChars) = 0;
  // Creates the file and section as needed; false when the system refuses the write.
  virtual bool WriteString(const std::u16string& path, const std::string& section, const std::string& key,
                           const std::string& value) = 0;
  // The key names of a section, as far as they fit a buffer of bufferChars characters (each
  // name with its terminator, the list with a final terminator).
  virtual std::vector<std::string> ReadKeyNames(const std::u16string& path, const std::string& section,
                                                size_t bufferChars) = 0;
};

}  // namespace pontiro
