#pragma once
// Files and folders with Windows path semantics (backslashes, case-insensitive names).
#include <optional>
#include <string>
#include <string_view>

namespace pontiro {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual bool FileExists(const std::string& path) const = 0;
  virtual bool DirectoryExists(const std::string& path) const = 0;
  virtual bool CreateDirectory(const std::string& path) = 0;
  virtual std::optional<std::string> ReadFile(const std::string& path) const = 0;
  // Creates or truncates the file and writes the bytes as they are.
  virtual bool WriteFile(const std::string& path, std::string_view bytes) = 0;
  // Opens in text append mode ("a+"), writes in one piece, closes: line feeds become CR LF as
  // the C runtime does on Windows. False when the file cannot be opened.
  virtual bool AppendText(const std::string& path, std::string_view text) = 0;
  virtual bool DeleteFile(const std::string& path) = 0;
};

}  // namespace pontiro
