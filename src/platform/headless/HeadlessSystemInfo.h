#pragma once
// A scripted process and system: every fact is a field a test sets. Defaults describe an
// administrator on a Windows XP Professional machine named "PONTIRO-PC" running
// C:\Program Files\Pontiro\Pontiro.exe.
#include <atomic>
#include <set>

#include "os/SystemInfo.h"

namespace pontiro {

class HeadlessSystemInfo : public SystemInfo {
 public:
  static SecurityId Administrators() { return {5, {32, 544}}; }
  static SecurityId Users() { return {5, {32, 545}}; }

  std::u16string ModulePath() const override { return modulePath; }
  std::vector<std::string> CommandLine() const override;
  std::optional<std::vector<SecurityId>> TokenGroups() const override { return tokenGroups; }
  std::optional<OsVersion> Version() const override { return version; }
  std::optional<OsVersion> VersionEx() const override { return versionEx; }
  int SystemMetric(int index) const override { return index == kSmMediaCenter ? mediaCenterMetric : 0; }
  std::string ComputerName(size_t bufferChars) const override;
  bool LocalAccountExists(const std::u16string& name) const override;
  std::u16string SystemDirectory(size_t bufferChars) const override {
    return systemDirectory.size() < bufferChars ? systemDirectory : std::u16string();
  }
  void ComInitialize() override { ++comInitializations; }
  void ComUninitialize() override { ++comReleases; }
  void LowerCurrentThreadPriority() override { ++priorityLowerings; }

  static constexpr int kSmMediaCenter = 87;

  std::u16string modulePath = u"C:\\Program Files\\Pontiro\\Pontiro.exe";
  std::vector<std::string> arguments;  // after the program's path
  std::optional<std::vector<SecurityId>> tokenGroups = std::vector<SecurityId>{Users(), Administrators()};
  std::optional<OsVersion> version = OsVersion{5, 1, 2600, 0};
  std::optional<OsVersion> versionEx = OsVersion{5, 1, 2600, 0x100};
  int mediaCenterMetric = 0;
  std::string computerName = "PONTIRO-PC";
  // The user accounts of the machine, compared as the system does, without regard to case.
  std::set<std::u16string> localAccounts;
  std::u16string systemDirectory = u"C:\\WINDOWS\\system32";
  std::atomic<int> comInitializations = 0;
  std::atomic<int> comReleases = 0;
  std::atomic<int> priorityLowerings = 0;
};

}  // namespace pontiro
