/*
 * Declares the ProfileFiles implementation, whose reads and writes widen the ANSI section, key and
 * value texts and then call the system's wide profile functions.
 */
#pragma once
// Profile files through the system's own profile functions.
#include "os/ProfileFiles.h"

namespace pontiro {

class Win32ProfileFiles final : public ProfileFiles {
 public:
  // The value is cut to bufferChars - 1 characters. It comes back empty when bufferChars is 0 or
  // the text cannot be narrowed to the ANSI code page.
  std::string ReadString(const std::u16string& path, const std::string& section, const std::string& key,
                         const std::string& defaultValue, size_t bufferChars) override;
  bool WriteString(const std::u16string& path, const std::string& section, const std::string& key,
                   const std::string& value) override;
  // A bufferChars below 2 gives no names, and a name that cannot be narrowed comes back as "?".
  std::vector<std::string> ReadKeyNames(const std::u16string& path, const std::string& section,
                                        size_t bufferChars) override;
};

}  // namespace pontiro
