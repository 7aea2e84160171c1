#include "platform/win32/Win32Mutexes.h"

#include "platform/win32/UniqueHandle.h"

namespace pontiro {

namespace {

// Holds the handle for the object's lifetime: the name stays taken until the process lets go.
class Win32NamedMutex final : public NamedMutex {
 public:
  Win32NamedMutex(KernelHandle handle, bool alreadyExisted)
      : m_handle(std::move(handle)), m_alreadyExisted(alreadyExisted) {}
  bool AlreadyExisted() const override { return m_alreadyExisted; }

 private:
  KernelHandle m_handle;
  bool m_alreadyExisted;
};

}  // namespace

std::unique_ptr<NamedMutex> Win32Mutexes::CreateOwned(const std::string& name) {
  KernelHandle handle(::CreateMutexA(nullptr, TRUE, name.c_str()));
  // Read at once: the error code is only meaningful right after the call.
  const bool alreadyExisted = ::GetLastError() == ERROR_ALREADY_EXISTS;
  return std::make_unique<Win32NamedMutex>(std::move(handle), alreadyExisted);
}

}  // namespace pontiro
