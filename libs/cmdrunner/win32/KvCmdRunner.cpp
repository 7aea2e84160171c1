// KvCmdRunner.exe: a hidden window in the user's own session that runs the batch file lying
// beside it when Pontiro asks. Pontiro runs elevated; the runner does not, so what the batch
// starts (the explorer window, the network connection) belongs to the user's ordinary session.
#include <windows.h>

#include <string>

#include "CommandRunner.h"
#include "KvCmdRunnerProtocol.h"

namespace {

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
