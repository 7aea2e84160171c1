#include "platform/win32/Win32ProfileFiles.h"

#include <algorithm>

#include "platform/win32/Win32Api.h"

namespace pontiro {

std::string Win32ProfileFiles::ReadString(const std::string& path, const std::string& section, const std::string& key,
                                          const std::string& defaultValue, size_t bufferChars) {
  if (bufferChars == 0) return {};
  std::string buffer(bufferChars, '\0');
  const DWORD length = ::GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(), buffer.data(),
                                                  static_cast<DWORD>(bufferChars), path.c_str());
  buffer.resize(std::min<size_t>(length, bufferChars - 1));
  return buffer;
}

bool Win32ProfileFiles::WriteString(const std::string& path, const std::string& section, const std::string& key,
                                    const std::string& value) {
  return ::WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), path.c_str()) != 0;
}

std::vector<std::string> Win32ProfileFiles::ReadKeyNames(const std::string& path, const std::string& section,
                                                         size_t bufferChars) {
  std::vector<std::string> names;
  if (bufferChars < 2) return names;
  std::string buffer(bufferChars, '\0');
  // A null key asks for the section's key names, each ending in a null character.
  const DWORD length = ::GetPrivateProfileStringA(section.c_str(), nullptr, "", buffer.data(),
                                                  static_cast<DWORD>(bufferChars), path.c_str());
  size_t start = 0;
  const size_t end = std::min<size_t>(length, bufferChars);
  while (start < end) {
    const size_t stop = buffer.find('\0', start);
    const size_t last = (stop == std::string::npos || stop > end) ? end : stop;
    if (last > start) names.push_back(buffer.substr(start, last - start));
    start = last + 1;
  }
  return names;
}

}  // namespace pontiro
