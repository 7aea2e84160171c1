#pragma once
// The command runner's logic, apart from the window system: which messages are requests, the
// single runner per session, and running the batch file from the runner's own folder. The
// runner lives in the program's folder, so no path ever travels in a message: a request names
// nothing but "run the batch file beside you".
#include <cstdint>
#include <string>
#include <string_view>

namespace kvcmd {

enum class Request { None, RunBatch, ProgramEnds };

// The request a window message carries; None for anything else.
Request DecodeRequest(uint32_t msg, uintptr_t wParam, intptr_t lParam);

// The folder of a file path with its trailing backslash ("" without one).
std::wstring FolderOf(std::wstring_view path);

// The command interpreter's command line for the batch file, run from the folder it lies in:
// the path goes in as ".\or.bat", so nothing of the folder's name passes through the
// interpreter's parsing, and no search of PATH is made. AutoRun commands and delayed expansion
// are switched off.
std::wstring BatchCommandLine(std::wstring_view interpreter);

// The name of the mutex that keeps one runner per session.
inline constexpr const wchar_t* kSessionMutex = L"Local\\KORVAT_CmdRunner_Real";

// What the runner needs of the system.
class RunnerSystem {
 public:
  virtual ~RunnerSystem() = default;
  // Takes the named mutex for the runner's lifetime; false when another holder has it.
  virtual bool TakeMutex(const std::wstring& name) = 0;
  virtual bool FileExists(const std::wstring& path) = 0;
  // Runs the command line hidden in the folder and waits until it ends; its exit code, or -1
  // when it could not be started.
  virtual int RunAndWait(const std::wstring& commandLine, const std::wstring& folder) = 0;
};

class CommandRunner {
 public:
  // Answers of a request.
  static constexpr intptr_t kDone = 0;
  static constexpr intptr_t kFailed = 1;
  static constexpr intptr_t kNoBatch = 2;

  CommandRunner(RunnerSystem& system, std::wstring folder, std::wstring interpreter);

  // False when another runner already runs in the session: this one ends at once.
  bool Start();
  // Handles a window message; `handled` says whether it was one of ours. A run request returns
  // only when the batch has ended.
  intptr_t HandleMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam, bool& handled);

  int Runs() const { return m_runs; }
  // The exit code of the last batch, until the program says it ends.
  int LastExitCode() const { return m_lastExitCode; }

 private:
  RunnerSystem& m_system;
  const std::wstring m_folder;
  const std::wstring m_interpreter;
  int m_runs = 0;
  int m_lastExitCode = 0;
};

}  // namespace kvcmd
