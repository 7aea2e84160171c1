#pragma once
// An in-memory file system with Windows path rules: UTF-16 names, backslashes (runs of them count
// as one), names compared without regard to case (ASCII, Latin-1 and full-width letters), files only inside existing folders, listings in name
// order with "." and ".." in every folder but a drive root, and change notifications that fire
// when a name changes in the watched tree. Folders can be made read-only to refuse writes.
#include <condition_variable>
#include <map>
#include <optional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "os/FileSystem.h"

namespace pontiro {

class HeadlessFileSystem : public FileSystem {
 public:
  bool FileExists(const std::u16string& path) const override;
  bool DirectoryExists(const std::u16string& path) const override;
  std::optional<uint32_t> Attributes(const std::u16string& path) const override;
  bool CreateDirectory(const std::u16string& path) override;
  std::optional<std::string> ReadFile(const std::u16string& path) const override;
  bool WriteFile(const std::u16string& path, std::string_view bytes) override;
  bool AppendText(const std::u16string& path, std::string_view text) override;
  bool ReplaceContents(const std::u16string& path, std::string_view bytes) override;
  bool WritePrivateText(const std::u16string& path, std::string_view text,
                        const std::vector<SecurityId>& readers) override;
  bool DeleteFile(const std::u16string& path) override;
  std::optional<std::vector<DirectoryEntry>> ListDirectory(const std::u16string& pattern) const override;
  std::unique_ptr<ChangeNotification> WatchNameChanges(const std::u16string& folder) override;
  std::unique_ptr<HeldFile> CreateLockFile(const std::u16string& path) override;
  // Whether the file was last written by WritePrivateText (readable by its owner and its readers
  // alone), and those readers besides the owner.
  bool IsPrivate(const std::u16string& path) const;
  std::vector<SecurityId> PrivateReaders(const std::u16string& path) const;
  // Whether a lock file is held open at the path.
  bool Held(const std::u16string& path) const;

  // Creates the folder and all its parents.
  void CreateDirectories(const std::u16string& path);
  // Writes into a read-only folder (or to a read-only file) are refused.
  void SetReadOnly(const std::u16string& path, bool readOnly);
  // The disk holds at most this many bytes of file content (none: no limit). A write that does
  // not fit stores what fits and fails, as on a full disk.
  void SetCapacity(std::optional<size_t> bytes);
  // The attribute word a listing reports (directories keep their directory bit); with the
  // reparse-point bit the entry is a link, which a lock file will not be created through.
  void SetAttributes(const std::u16string& path, uint32_t attributes);
  // Renames a file or a folder (with everything in it), as another program would.
  bool Rename(const std::u16string& from, const std::u16string& to);
  // An entry that listings of the folder report although no path reaches it, as a faulty or
  // hostile file system driver might list a name holding a separator.
  void AddListedEntry(const std::u16string& folder, DirectoryEntry entry);
  // How many change notifications are set up and not yet closed.
  size_t ActiveWatches() const;

  struct WatchState {
    std::u16string key;
    std::mutex mutex;
    std::condition_variable_any changed;
    bool fired = false;
  };

 private:
  static std::u16string Key(const std::u16string& path);
  void Remember(const std::u16string& key, const std::u16string& path);
  // Fires the notifications watching the tree that holds the key; called with m_mutex held.
  void NameChanged(const std::u16string& key);
  bool ParentExists(const std::u16string& key) const;
  bool Writable(const std::u16string& key) const;
  // Stores the bytes as the file's content, as far as the disk has room; false when not all fit.
  bool Store(const std::u16string& key, std::string_view bytes);

  mutable std::mutex m_mutex;
  std::map<std::u16string, std::string> m_files;     // by key
  std::set<std::u16string> m_directories;            // by key
  std::set<std::u16string> m_readOnly;               // by key
  std::map<std::u16string, std::u16string> m_names;  // key -> the last path component as written
  std::map<std::u16string, uint32_t> m_attributes;
  std::vector<std::weak_ptr<WatchState>> m_watches;
  std::set<std::u16string> m_held;
  std::multimap<std::u16string, DirectoryEntry> m_listedOnly;  // folder key -> entry
  std::optional<size_t> m_capacity;
  std::map<std::u16string, std::vector<SecurityId>> m_private;  // by key: the readers besides the owner
};

}  // namespace pontiro
