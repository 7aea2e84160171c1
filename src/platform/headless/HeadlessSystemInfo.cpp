/*
 * Derives the answers that need more than a field: the command line, a computer name cut to a
 * buffer, and an account lookup that ignores case.
 */
#include "platform/headless/HeadlessSystemInfo.h"

namespace pontiro {

std::vector<std::string> HeadlessSystemInfo::CommandLine() const {
  // The module path is ASCII in every test that reads the command line.
  std::vector<std::string> line{std::string(modulePath.begin(), modulePath.end())};
  line.insert(line.end(), arguments.begin(), arguments.end());
  return line;
}

std::string HeadlessSystemInfo::ComputerName(size_t bufferChars) const {
  // Leaves room for a terminator: a buffer of 4 keeps the first 3 characters, and a buffer of 0
  // gives an empty name.
  return bufferChars == 0 ? std::string() : computerName.substr(0, bufferChars - 1);
}

bool HeadlessSystemInfo::LocalAccountExists(const std::u16string& name) const {
  auto folded = [](std::u16string text) {
    for (char16_t& c : text)
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return text;
  };
  for (const std::u16string& account : localAccounts)
    if (folded(account) == folded(name)) return true;
  return false;
}

}  // namespace pontiro
