#pragma once
// An in-memory file system with Windows path rules: backslashes, names compared without regard
// to case, files only inside existing folders. Folders can be made read-only to refuse writes.
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "os/FileSystem.h"

namespace pontiro {

class HeadlessFileSystem : public FileSystem {
 public:
  bool FileExists(const std::string& path) const override;
  bool DirectoryExists(const std::string& path) const override;
  bool CreateDirectory(const std::string& path) override;
  std::optional<std::string> ReadFile(const std::string& path) const override;
  bool WriteFile(const std::string& path, std::string_view bytes) override;
  bool AppendText(const std::string& path, std::string_view text) override;
  bool DeleteFile(const std::string& path) override;

  // Creates the folder and all its parents.
  void CreateDirectories(const std::string& path);
  // Writes into a read-only folder (or to a read-only file) are refused.
  void SetReadOnly(const std::string& path, bool readOnly);

 private:
  static std::string Key(const std::string& path);
  bool ParentExists(const std::string& key) const;
  bool Writable(const std::string& key) const;

  mutable std::mutex m_mutex;
  std::map<std::string, std::string> m_files;  // by key
  std::set<std::string> m_directories;         // by key
  std::set<std::string> m_readOnly;            // by key
};

}  // namespace pontiro
