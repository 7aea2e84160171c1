#pragma once
// The command runner's logic, apart from the window system: which messages are requests, the
// single runner per session, and running the batch file of the runner's own folder. The
// runner lives in the program's folder, so no path ever travels in a message: a request names
// nothing but "run the batch file beside you".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kvcmd {

enum class Request { None, RunBatch, ProgramEnds };

// The request a window message carries; None for anything else.
Request DecodeRequest(uint32_t msg, uintptr_t wParam, intptr_t lParam);

// The folder of a file path with its trailing backslash ("" without one).
std::wstring FolderOf(std::wstring_view path);

// The command interpreter's command line for a batch file given by its full path: quoted, so
// that blanks and the characters "&|<>()^" in it are taken literally. AutoRun commands and
// delayed expansion are switched off. None for a path holding "%" (the interpreter would expand
// it even in quotes) or a quote.
std::optional<std::wstring> BatchCommandLine(std::wstring_view interpreter, std::wstring_view batch);

// The name of the mutex that keeps one runner per session.
inline constexpr const wchar_t* kSessionMutex = L"Local\\KORVAT_CmdRunner_Real";

// What the runner needs of the system.
class RunnerSystem {
 public:
  virtual ~RunnerSystem() = default;
  // Takes the named mutex for the runner's lifetime; false when another holder has it.
  virtual bool TakeMutex(const std::wstring& name) = 0;
  virtual bool FileExists(const std::wstring& path) = 0;
  // A byte-for-byte copy of the file that only the runner's user can read, in that user's own
  // folder for temporary files; its full path, or none when it cannot be made.
  virtual std::optional<std::wstring> MakePrivateCopy(const std::wstring& path) = 0;
  virtual void DeleteFile(const std::wstring& path) = 0;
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
  // Handles a window message; `handled` says whether it was one of ours. A run request runs a
  // private copy of the batch file, from the runner's folder, and returns only when the batch
  // has ended; the copy is gone then. The program may delete its batch file meanwhile.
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
