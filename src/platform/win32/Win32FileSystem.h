#pragma once
// Files and folders on the real file system, through the ANSI file functions.
#include "os/FileSystem.h"

namespace pontiro {

class Win32FileSystem final : public FileSystem {
 public:
  bool FileExists(const std::string& path) const override;
  bool DirectoryExists(const std::string& path) const override;
  bool CreateDirectory(const std::string& path) override;
  std::optional<std::string> ReadFile(const std::string& path) const override;
  bool WriteFile(const std::string& path, std::string_view bytes) override;
  bool AppendText(const std::string& path, std::string_view text) override;
  bool ReplaceContents(const std::string& path, std::string_view bytes) override;
  bool WritePrivateText(const std::string& path, std::string_view text) override;
  bool DeleteFile(const std::string& path) override;
  std::optional<std::vector<DirectoryEntry>> ListDirectory(const std::string& pattern) const override;
  std::unique_ptr<ChangeNotification> WatchNameChanges(const std::string& folder) override;
  std::unique_ptr<HeldFile> CreateLockFile(const std::string& path) override;
};

}  // namespace pontiro
