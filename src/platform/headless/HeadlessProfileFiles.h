#pragma once
// Profile files with the system's rules, kept in the headless file system: sections and keys
// without regard to case, values trimmed and stripped of one pair of quotes, reads cut to the
// buffer, the file and section made by the first write, CR LF line ends.
#include "os/ProfileFiles.h"
#include "platform/headless/HeadlessFileSystem.h"

namespace pontiro {

class HeadlessProfileFiles : public ProfileFiles {
 public:
  explicit HeadlessProfileFiles(HeadlessFileSystem& files) : m_files(files) {}

  std::string ReadString(const std::u16string& path, const std::string& section, const std::string& key,
                         const std::string& defaultValue, size_t bufferChars) override;
  bool WriteString(const std::u16string& path, const std::string& section, const std::string& key,
                   const std::string& value) override;
  std::vector<std::string> ReadKeyNames(const std::u16string& path, const std::string& section,
                                        size_t bufferChars) override;

 private:
  HeadlessFileSystem& m_files;
};

}  // namespace pontiro
