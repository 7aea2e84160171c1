#include "platform/win32/Win32Libraries.h"

#include "platform/win32/UniqueHandle.h"

namespace pontiro {

namespace {

bool IsFullyQualified(const std::string& path) {
  const bool drive = path.size() >= 3 && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) &&
                     path[1] == ':' && (path[2] == '\\' || path[2] == '/');
  const bool unc = path.size() >= 3 && path[0] == '\\' && path[1] == '\\';
  return drive || unc;
}

class Win32Library final : public Library {
 public:
  explicit Win32Library(ModuleHandle module) : m_module(std::move(module)) {}
  void* Symbol(const std::string& name) const override {
    return reinterpret_cast<void*>(::GetProcAddress(m_module.Get(), name.c_str()));
  }

 private:
  ModuleHandle m_module;
};

}  // namespace

std::unique_ptr<Library> Win32Libraries::Load(const std::string& fullPath) {
  if (!IsFullyQualified(fullPath)) return nullptr;
  // The altered search makes the library's own folder, not ours or the current one, the first
  // place where its own dependencies are looked for.
  ModuleHandle module(::LoadLibraryExA(fullPath.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
  if (!module) return nullptr;
  return std::make_unique<Win32Library>(std::move(module));
}

}  // namespace pontiro
