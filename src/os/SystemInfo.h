#pragma once
// Facts about the process and the system: the executable, its command line, the access token's
// groups, the version and suite, system metrics, the computer name and its accounts.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "os/SecurityId.h"

namespace pontiro {

struct OsVersion {
  uint32_t major = 0;
  uint32_t minor = 0;
  uint32_t build = 0;
  uint16_t suiteMask = 0;  // only filled by the extended query
};

class SystemInfo {
 public:
  virtual ~SystemInfo() = default;
  // The executable's full path.
  virtual std::u16string ModulePath() const = 0;
  // The program's path followed by its arguments, as the runtime splits the command line, in
  // the ANSI code page.
  virtual std::vector<std::string> CommandLine() const = 0;
  // The groups of the process's access token, read with TOKEN_READ; none on any failure.
  virtual std::optional<std::vector<SecurityId>> TokenGroups() const = 0;
  virtual std::optional<OsVersion> Version() const = 0;
  virtual std::optional<OsVersion> VersionEx() const = 0;
  virtual int SystemMetric(int index) const = 0;
  virtual std::string ComputerName(size_t bufferChars) const = 0;
  // Whether the name is a user account of this computer (not a group, not a domain's account).
  virtual bool LocalAccountExists(const std::u16string& name) const = 0;
  // The system directory ("C:\WINDOWS\system32"), read into a buffer of that many characters;
  // "" when it does not fit or cannot be read.
  virtual std::u16string SystemDirectory(size_t bufferChars) const = 0;
  // The component library around the firewall calls, on the calling thread.
  virtual void ComInitialize() = 0;
  virtual void ComUninitialize() = 0;
  // Lowers the calling thread to the lowest priority (two below normal).
  virtual void LowerCurrentThreadPriority() = 0;
};

}  // namespace pontiro
