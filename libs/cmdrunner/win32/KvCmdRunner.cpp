// KvCmdRunner.exe: a hidden window in the user's own session that runs the batch file lying
// beside it when Pontiro asks. Pontiro runs elevated; the runner does not, so what the batch
// starts (the explorer window, the network connection) belongs to the user's ordinary session.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "CommandRunner.h"
#include "KvCmdRunnerProtocol.h"

namespace {

// A handle that is closed when it goes.
class Handle {
 public:
  explicit Handle(HANDLE handle) : m_handle(handle) {}
  ~Handle() {
    if (m_handle && m_handle != INVALID_HANDLE_VALUE) ::CloseHandle(m_handle);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE Get() const { return m_handle; }
  bool Valid() const { return m_handle && m_handle != INVALID_HANDLE_VALUE; }

 private:
  HANDLE m_handle;
};

std::optional<std::string> ReadWhole(const std::wstring& path) {
  Handle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  LARGE_INTEGER size{};
  // A batch file of ours is three short lines; anything large is not one.
  if (!file.Valid() || !::GetFileSizeEx(file.Get(), &size) || size.QuadPart > 65536) return std::nullopt;
  std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
  DWORD read = 0;
  if (!::ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) || read != bytes.size())
    return std::nullopt;
  return bytes;
}

// The user this runner runs as, in the system's form.
std::vector<unsigned char> OwnUser() {
  HANDLE raw = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &raw)) return {};
  Handle token(raw);
  DWORD size = 0;
  ::GetTokenInformation(token.Get(), TokenUser, nullptr, 0, &size);
  std::vector<unsigned long long> buffer((size + sizeof(unsigned long long) - 1) / sizeof(unsigned long long));
  if (size == 0 || !::GetTokenInformation(token.Get(), TokenUser, buffer.data(), size, &size)) return {};
  PSID sid = reinterpret_cast<const TOKEN_USER*>(buffer.data())->User.Sid;
  std::vector<unsigned char> copy(::GetLengthSid(sid));
  if (!::CopySid(static_cast<DWORD>(copy.size()), copy.data(), sid)) return {};
  return copy;
}

// A new file in the user's folder for temporary files, readable by this runner's user alone,
// holding the bytes; its path, or none.
std::optional<std::wstring> WriteOwnTemporary(const std::string& bytes) {
  wchar_t folder[MAX_PATH + 1] = {};
  const DWORD length = ::GetTempPathW(MAX_PATH + 1, folder);
  if (length == 0 || length > MAX_PATH) return std::nullopt;
  std::vector<unsigned char> user = OwnUser();
  if (user.empty()) return std::nullopt;
  std::vector<unsigned char> aclBuffer(sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + user.size());
  auto* acl = reinterpret_cast<ACL*>(aclBuffer.data());
  SECURITY_DESCRIPTOR descriptor{};
  if (!::InitializeAcl(acl, static_cast<DWORD>(aclBuffer.size()), ACL_REVISION) ||
      !::AddAccessAllowedAce(acl, ACL_REVISION, FILE_ALL_ACCESS, user.data()) ||
      !::InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) ||
      !::SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE) ||
      !::SetSecurityDescriptorControl(&descriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED))
    return std::nullopt;
  SECURITY_ATTRIBUTES attributes{sizeof(attributes), &descriptor, FALSE};
  static unsigned serial = 0;
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::wstring path = std::wstring(folder, length) + L"KvCmdRunner-" + std::to_wstring(::GetCurrentProcessId()) +
                              L"-" + std::to_wstring(++serial) + L".bat";
    // A name that is taken (left by an earlier runner, or put there) is never written through.
    bool ok = false;
    {
      Handle file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, &attributes, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY, nullptr));
      if (!file.Valid()) {
        if (::GetLastError() == ERROR_FILE_EXISTS) continue;
        return std::nullopt;
      }
      DWORD written = 0;
      ok = ::WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
    }
    if (ok) return path;
    ::DeleteFileW(path.c_str());
    return std::nullopt;
  }
  return std::nullopt;
}

class Win32RunnerSystem final : public kvcmd::RunnerSystem {
 public:
  ~Win32RunnerSystem() override {
    if (m_mutex) ::CloseHandle(m_mutex);
  }

  bool TakeMutex(const std::wstring& name) override {
    m_mutex = ::CreateMutexW(nullptr, TRUE, name.c_str());
    return m_mutex && ::GetLastError() != ERROR_ALREADY_EXISTS;
  }

  bool FileExists(const std::wstring& path) override {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
  }

  std::optional<std::wstring> MakePrivateCopy(const std::wstring& path) override {
    std::optional<std::string> bytes = ReadWhole(path);
    if (!bytes) return std::nullopt;
    std::optional<std::wstring> copy = WriteOwnTemporary(*bytes);
    // The batch holds a password: no copy of it stays in this process's memory either.
    bytes->assign(bytes->size(), '\0');
    return copy;
  }

  void DeleteFile(const std::wstring& path) override { ::DeleteFileW(path.c_str()); }

  int RunAndWait(const std::wstring& commandLine, const std::wstring& folder) override {
    // The batch has no one to answer a prompt: its input is the null device, so a prompt ends
    // at once instead of waiting unseen for ever.
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    HANDLE nul = ::CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                               OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    if (nul != INVALID_HANDLE_VALUE) {
      startup.dwFlags |= STARTF_USESTDHANDLES;
      startup.hStdInput = startup.hStdOutput = startup.hStdError = nul;
    }
    PROCESS_INFORMATION process{};
    std::wstring line = commandLine;  // CreateProcessW may write into it
    const BOOL started = ::CreateProcessW(nullptr, line.data(), nullptr, nullptr, nul != INVALID_HANDLE_VALUE,
                                          CREATE_NO_WINDOW, nullptr, folder.c_str(), &startup, &process);
    if (nul != INVALID_HANDLE_VALUE) ::CloseHandle(nul);
    if (!started) return -1;
    ::CloseHandle(process.hThread);
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    ::GetExitCodeProcess(process.hProcess, &code);
    ::CloseHandle(process.hProcess);
    return static_cast<int>(code);
  }

 private:
  HANDLE m_mutex = nullptr;
};

kvcmd::CommandRunner* g_runner = nullptr;

LRESULT CALLBACK RunnerWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (g_runner) {
    bool handled = false;
    const intptr_t result = g_runner->HandleMessage(msg, wParam, lParam, handled);
    if (handled) return result;
  }
  if (msg == WM_DESTROY) {
    ::PostQuitMessage(0);
    return 0;
  }
  return ::DefWindowProcA(window, msg, wParam, lParam);
}

std::wstring ModulePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

std::wstring Interpreter() {
  // The system's own cmd.exe, not whatever ComSpec or the search path names.
  wchar_t system[MAX_PATH] = {};
  const UINT length = ::GetSystemDirectoryW(system, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return L"cmd.exe";
  return std::wstring(system, length) + L"\\cmd.exe";
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  Win32RunnerSystem system;
  kvcmd::CommandRunner runner(system, kvcmd::FolderOf(ModulePath()), Interpreter());
  if (!runner.Start()) return 0;  // one runner per session is enough

  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = RunnerWindowProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kvcmd::kWindowClass;
  if (!::RegisterClassA(&windowClass)) return 1;
  g_runner = &runner;
  // A top-level window, never shown: a message-only window could not be found by its title.
  HWND window = ::CreateWindowExA(WS_EX_TOOLWINDOW, kvcmd::kWindowClass, kvcmd::kWindowTitle, WS_POPUP, 0, 0, 0, 0,
                                  nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  MSG message;
  while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
  g_runner = nullptr;
  return 0;
}
