#include "platform/headless/HeadlessSystemInfo.h"

namespace pontiro {

std::vector<std::string> HeadlessSystemInfo::CommandLine() const {
  std::vector<std::string> line{modulePath};
  line.insert(line.end(), arguments.begin(), arguments.end());
  return line;
}

std::string HeadlessSystemInfo::ComputerName(size_t bufferChars) const {
  return bufferChars == 0 ? std::string() : computerName.substr(0, bufferChars - 1);
}

}  // namespace pontiro
