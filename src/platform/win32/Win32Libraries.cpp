/*
 * Loads dynamic libraries from fully qualified paths only and wraps each module. Through the
 * wrapper, callers can look up exported symbols and read the file description from the version
 * resource. Load checks the path before LoadLibraryExW runs. Win32Library owns the module handle.
 * Description goes from the module's file path to its version record, then to the record's first
 * translation, then to that translation's description string.
 */
#include "platform/win32/Win32Libraries.h"

#include <cstdio>
#include <vector>

#include "platform/win32/UniqueHandle.h"

namespace pontiro {

namespace {

bool IsFullyQualified(const std::u16string& path) {
  // A drive letter followed by a colon and a separator passes, as in "C:\x" or "c:/x"; "C:x" fails
  // at the third character.
  const bool drive = path.size() >= 3 && ((path[0] >= u'A' && path[0] <= u'Z') || (path[0] >= u'a' && path[0] <= u'z')) &&
                     path[1] == u':' && (path[2] == u'\\' || path[2] == u'/');
  // Any path starting with two backslashes counts as qualified; a single leading backslash does
  // not.
  const bool unc = path.size() >= 3 && path[0] == u'\\' && path[1] == u'\\';
  return drive || unc;
}

class Win32Library final : public Library {
 public:
  explicit Win32Library(ModuleHandle module) : m_module(std::move(module)) {}
  void* Symbol(const std::string& name) const override {
    // An exported name that the module lacks gives a null pointer.
    return reinterpret_cast<void*>(::GetProcAddress(m_module.Get(), name.c_str()));
  }
  std::string Description() const override;

 private:
  ModuleHandle m_module;
};

std::string Win32Library::Description() const {
  std::vector<wchar_t> path(MAX_PATH);
  DWORD length = 0;
  // A length equal to the buffer size means the path was cut short, so the buffer doubles until it
  // fits: 260, then 520, then 1040.
  while ((length = ::GetModuleFileNameW(m_module.Get(), path.data(), static_cast<DWORD>(path.size()))) == path.size())
    path.resize(path.size() * 2);
  if (length == 0) return "";
  // Keeps the terminator that the version functions read.
  path.resize(length + 1);
  DWORD ignored = 0;
  const DWORD size = ::GetFileVersionInfoSizeW(path.data(), &ignored);
  if (size == 0) return "";
  std::vector<unsigned char> record(size);
  if (!::GetFileVersionInfoW(path.data(), 0, size, record.data())) return "";
  // The description in the record's first language and code page.
  struct Translation {
    WORD language;
    WORD codePage;
  }* translation = nullptr;
  UINT bytes = 0;
  // A missing translation table, or one shorter than a single entry, gives an empty description.
  if (!::VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &bytes) ||
      bytes < sizeof(Translation))
    return "";
  wchar_t key[64];
  // Each value becomes four hex digits, so language 0x0409 with code page 0x04b0 gives
  // "\StringFileInfo\040904b0\FileDescription".
  std::swprintf(key, 64, L"\\StringFileInfo\\%04x%04x\\FileDescription", translation->language, translation->codePage);
  wchar_t* text = nullptr;
  UINT chars = 0;
  if (!::VerQueryValueW(record.data(), key, reinterpret_cast<void**>(&text), &chars) || !text) return "";
  const int needed = ::WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  // The count includes the terminator, so 1 means empty text; the string is then cut to needed - 1
  // characters.
  if (needed <= 1) return "";
  std::string description(static_cast<std::size_t>(needed), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, text, -1, description.data(), needed, nullptr, nullptr);
  description.resize(static_cast<std::size_t>(needed - 1));
  return description;
}

}  // namespace

std::unique_ptr<Library> Win32Libraries::Load(const std::u16string& fullPath) {
  if (!IsFullyQualified(fullPath)) return nullptr;
  // The altered search makes the library's own folder, not ours or the current one, the first
  // place where its own dependencies are looked for.
  ModuleHandle module(::LoadLibraryExW(WideArg(fullPath), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
  if (!module) return nullptr;
  return std::make_unique<Win32Library>(std::move(module));
}

}  // namespace pontiro
