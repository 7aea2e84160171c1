#pragma once
// Files and folders with Windows path semantics (backslashes, case-insensitive names), folder
// listings with attributes, and notifications of name changes in a folder's tree. Paths and names
// are UTF-16, exactly as the file system holds them; no code page stands between.
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "os/SecurityId.h"

namespace pontiro {

// The system's file attribute bits.
inline constexpr uint32_t kAttributeReadOnly = 0x01;
inline constexpr uint32_t kAttributeHidden = 0x02;
inline constexpr uint32_t kAttributeSystem = 0x04;
inline constexpr uint32_t kAttributeDirectory = 0x10;
inline constexpr uint32_t kAttributeArchive = 0x20;
// A junction, symbolic link or mount point: what lies behind it is somewhere else.
inline constexpr uint32_t kAttributeReparsePoint = 0x400;

struct DirectoryEntry {
  std::u16string name;
  uint32_t attributes = 0;
  bool operator==(const DirectoryEntry&) const = default;
};

// One round of change notification: it fires once, at the first name change after it was set up.
class ChangeNotification {
 public:
  virtual ~ChangeNotification() = default;
  // Waits without time limit; true when a change came, false when the stop token fired first.
  virtual bool Wait(std::stop_token stop) = 0;
};

// A file held open; closing it (the object going) may delete it.
class HeldFile {
 public:
  virtual ~HeldFile() = default;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual bool FileExists(const std::u16string& path) const = 0;
  virtual bool DirectoryExists(const std::u16string& path) const = 0;
  // The attribute word of the file or folder itself (a link's own, not its target's); none when
  // there is nothing at the path.
  virtual std::optional<uint32_t> Attributes(const std::u16string& path) const = 0;
  virtual bool CreateDirectory(const std::u16string& path) = 0;
  virtual std::optional<std::string> ReadFile(const std::u16string& path) const = 0;
  // Creates or truncates the file and writes the bytes as they are.
  virtual bool WriteFile(const std::u16string& path, std::string_view bytes) = 0;
  // Opens in text append mode ("a+"), writes in one piece, closes: line feeds become CR LF as
  // the C runtime does on Windows. False when the file cannot be opened.
  virtual bool AppendText(const std::u16string& path, std::string_view text) = 0;
  // Replaces the file's content in one step: the bytes go to a new file beside it, which is
  // flushed to the disk and then takes the old file's place. On any failure (no room, a
  // read-only file or folder) the old file stays byte for byte as it was, or absent, and the
  // side file is gone. A missing file is created.
  virtual bool ReplaceContents(const std::u16string& path, std::string_view bytes) = 0;
  // Creates or truncates the file and writes the text in text mode ("w+": line feeds become
  // CR LF), with rights for the current user and read access for the `readers` alone, so no
  // other account can read what it holds (a replaced file gets those rights too). False when
  // the file cannot be written.
  virtual bool WritePrivateText(const std::u16string& path, std::string_view text,
                                const std::vector<SecurityId>& readers) = 0;
  virtual bool DeleteFile(const std::u16string& path) = 0;
  // The entries matching a pattern such as "C:\in\*.*", in the order the system lists them,
  // "." and ".." included where the system gives them; none when the folder cannot be listed.
  virtual std::optional<std::vector<DirectoryEntry>> ListDirectory(const std::u16string& pattern) const = 0;
  // Watches the folder and its whole subtree for files and folders created, deleted or renamed
  // (not for changes of content, attributes or security); null when it cannot be set up.
  virtual std::unique_ptr<ChangeNotification> WatchNameChanges(const std::u16string& folder) = 0;
  // Holds a file open, shared with no other opener, so that its folder stays in use: a new file
  // is created hidden and deleted when it is closed. A file already there is held as it is,
  // neither truncated nor deleted, since it may not be ours. A link at the path is never
  // followed. Null when that fails.
  virtual std::unique_ptr<HeldFile> CreateLockFile(const std::u16string& path) = 0;
};

}  // namespace pontiro
