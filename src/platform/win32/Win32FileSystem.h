/*
 * Declares the real file system's implementation; failures come back as false, nullopt or a null
 * pointer.
 */
#pragma once
// Files and folders on the real file system, through the wide (UTF-16) file functions.
#include "os/FileSystem.h"

namespace pontiro {

class Win32FileSystem final : public FileSystem {
 public:
  bool FileExists(const std::u16string& path) const override;
  bool DirectoryExists(const std::u16string& path) const override;
  std::optional<uint32_t> Attributes(const std::u16string& path) const override;
  bool CreateDirectory(const std::u16string& path) override;
  std::optional<std::string> ReadFile(const std::u16string& path) const override;
  bool WriteFile(const std::u16string& path, std::string_view bytes) override;
  bool AppendText(const std::u16string& path, std::string_view text) override;
  // Writes a flushed sibling ".new" file and moves it over the path, so a failed step leaves the
  // old contents.
  bool ReplaceContents(const std::u16string& path, std::string_view bytes) override;
  // Replaces any older file with a new one that only the current user and the given readers can
  // open.
  bool WritePrivateText(const std::u16string& path, std::string_view text,
                        const std::vector<SecurityId>& readers) override;
  bool DeleteFile(const std::u16string& path) override;
  std::optional<std::vector<DirectoryEntry>> ListDirectory(const std::u16string& pattern) const override;
  std::unique_ptr<ChangeNotification> WatchNameChanges(const std::u16string& folder) override;
  // Keeps the lock file open; a file this call creates is deleted when that handle closes.
  std::unique_ptr<HeldFile> CreateLockFile(const std::u16string& path) override;
};

}  // namespace pontiro
