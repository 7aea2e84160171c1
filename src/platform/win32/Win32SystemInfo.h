#pragma once
// Process and system facts from the real API: module, command line, token, version, metrics.
#include "os/SystemInfo.h"

namespace pontiro {

class Win32SystemInfo final : public SystemInfo {
 public:
  std::u16string ModulePath() const override;
  std::vector<std::string> CommandLine() const override;
  std::optional<std::vector<SecurityId>> TokenGroups() const override;
  std::optional<OsVersion> Version() const override;
  std::optional<OsVersion> VersionEx() const override;
  int SystemMetric(int index) const override;
  std::string ComputerName(size_t bufferChars) const override;
  bool LocalAccountExists(const std::u16string& name) const override;
  std::u16string SystemDirectory(size_t bufferChars) const override;
  void ComInitialize() override;
  void ComUninitialize() override;
  void LowerCurrentThreadPriority() override;
};

}  // namespace pontiro
