#include "platform/win32/Win32ProfileFiles.h"

#include <algorithm>

#include "platform/win32/Win32Api.h"
#include "platform/win32/Win32SystemText.h"

namespace pontiro {

std::string Win32ProfileFiles::ReadString(const std::u16string& path, const std::string& section, const std::string& key,
                                          const std::string& defaultValue, size_t bufferChars) {
  if (bufferChars == 0) return {};
  // The wide call, so that the path never passes through the code page; the file's ANSI texts
  // come back through the system's conversion.
  std::wstring buffer(bufferChars, L'\0');
  const std::u16string wideSection = WidenAnsi(section), wideKey = WidenAnsi(key), wideDefault = WidenAnsi(defaultValue);
  const DWORD length = ::GetPrivateProfileStringW(WideArg(wideSection), WideArg(wideKey), WideArg(wideDefault),
                                                  buffer.data(), static_cast<DWORD>(bufferChars), WideArg(path));
  const std::u16string value = FromWideArg(buffer.data(), std::min<size_t>(length, bufferChars - 1));
  return NarrowToAnsi(value).value_or(std::string());
}

bool Win32ProfileFiles::WriteString(const std::u16string& path, const std::string& section, const std::string& key,
                                    const std::string& value) {
  // A file that does not exist yet is created with ANSI text, as the A call would make it.
  const std::u16string wideSection = WidenAnsi(section), wideKey = WidenAnsi(key), wideValue = WidenAnsi(value);
  return ::WritePrivateProfileStringW(WideArg(wideSection), WideArg(wideKey), WideArg(wideValue), WideArg(path)) != 0;
}

std::vector<std::string> Win32ProfileFiles::ReadKeyNames(const std::u16string& path, const std::string& section,
                                                         size_t bufferChars) {
  std::vector<std::string> names;
  if (bufferChars < 2) return names;
  std::wstring buffer(bufferChars, L'\0');
  const std::u16string wideSection = WidenAnsi(section);
  // A null key asks for the section's key names, each ending in a null character.
  const DWORD length = ::GetPrivateProfileStringW(WideArg(wideSection), nullptr, L"", buffer.data(),
                                                  static_cast<DWORD>(bufferChars), WideArg(path));
  size_t start = 0;
  const size_t end = std::min<size_t>(length, bufferChars);
  while (start < end) {
    const size_t stop = buffer.find(L'\0', start);
    const size_t last = (stop == std::wstring::npos || stop > end) ? end : stop;
    if (last > start) names.push_back(NarrowToAnsi(FromWideArg(buffer.data() + start, last - start)).value_or("?"));
    start = last + 1;
  }
  return names;
}

}  // namespace pontiro
