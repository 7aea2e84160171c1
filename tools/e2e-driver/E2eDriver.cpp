// e2e-driver: drives Pontiro.exe from another process under the same wineserver. Each command
// prints what it found on stdout and says by its exit code whether it succeeded.
#include <windows.h>
#include <psapi.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "KvMultiLangApi.h"
#include "WindowSpec.h"
#include "os/Text.h"
#include "peers/BatchText.h"

namespace e2edriver {
namespace {

// Runs one command against windows of other processes and reports the result. main hands argv to
// Run, which first checks the file name the executable runs under: copied as explorer.exe,
// netsh.exe, net.exe or calc.exe, it only records its command line. Otherwise Run dispatches on
// the command word and the exact argument count. Window commands find their target through
// ParseWindowSpec and FindSpecWindow, then send time-bounded wide-character messages or post
// clicks and keys; wait and timing commands poll until a window answers WM_NULL or is gone.
// Results go to stdout, errors to stderr, and the status is the exit code: kDone, kFailed or
// kUsage.
constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;
// Bounds every SendMessageTimeout except send-wait's, so a hung target fails a command after this
// wait instead of blocking the driver.
constexpr UINT kAnswerTimeoutMs = 5000;
// Pause between lookups in wait-window and wait-gone.
constexpr DWORD kPollMs = 50;

// Printed to stderr when the command word is missing or unknown, or when a command gets the wrong
// number of arguments. The last two entries describe what the driver does when it is run under
// another file name; they are not commands.
const char* const kUsageText =
    "usage: e2e-driver COMMAND ARGS...\n"
    "  WINDOW is 0xHANDLE or CLASS|TITLE (an empty side matches any)\n"
    "  list                          top-level windows: handle, visible, class, title, rectangle\n"
    "  children WINDOW               child windows: handle, visible, class, text, screen rectangle\n"
    "  wait-window WINDOW TIMEOUT_MS  until it exists and its thread answers WM_NULL; prints it\n"
    "  wait-gone WINDOW TIMEOUT_MS    until no such window exists\n"
    "  post WINDOW MSG WPARAM LPARAM  PostMessage; MSG may be a registered name (TaskbarCreated)\n"
    "  send WINDOW MSG WPARAM LPARAM  SendMessageTimeout; prints the result\n"
    "  send-wait WINDOW MSG WPARAM LPARAM TIMEOUT_MS  the same with a longer wait for the answer\n"
    "  args FILE ARG...              writes each argument as the C runtime split them, one a line\n"
    "  escape-batch FOLDER           writes FOLDER\\or.bat: this driver's \"args\" with escaped hard texts\n"
    "  escape-check FOLDER           compares FOLDER\\escape-out.txt with those texts\n"
    "  fake-runner BATCH OUT SECONDS  a command runner's window: each request appends its lParam\n"
    "                                and the batch file as it lies then to OUT; ends after SECONDS\n"
    "  text WINDOW                   WM_GETTEXT as UTF-8\n"
    "  style WINDOW                  the window's style bits (GWL_STYLE) in hex\n"
    "  set-text WINDOW TEXT          WM_SETTEXT with TEXT (any code page); an edit box tells its parent EN_CHANGE\n"
    "  lb-items WINDOW               every list-box item as UTF-8\n"
    "  click WINDOW                  BM_CLICK\n"
    "  keys WINDOW KEY...            posts key presses: down up left right return escape or a number\n"
    "  open-time WINDOW TIMEOUT_MS click TARGET | keys TARGET KEY...  does the click or the keys,\n"
    "                                times until WINDOW is visible and its thread answers; prints open_ms\n"
    "  tray-delete WINDOW ID          removes that window's notification icon, as a crashed shell would\n"
    "  translate DLL TEXT            loads a language library; prints its language and TEXT's translation in hex\n"
    "  code-pages                    prints the system's ANSI and OEM code pages (\"ansi=1252 oem=437\")\n"
    "  start-to-icon TIMEOUT_MS SETTLE_MS EXE ARG...  starts EXE in its folder, times until one more icon\n"
    "                                is in the tray, waits SETTLE_MS and prints the time, its pid and working set\n"
    "copied as explorer.exe: a stand-in file explorer that appends its command line to\n"
    "                                explorer-calls.txt beside itself and keeps a window until closed\n"
    "copied as netsh.exe, net.exe or calc.exe: a stand-in that appends its command line (UTF-8) to\n"
    "                                netsh-calls.txt, net-calls.txt or calc-calls.txt beside itself and ends\n";

// Base 0 follows the C prefixes: "0x10" is 16, "010" is 8 and "16" is 16. Text that is not a
// number gives 0.
long long Number(const char* text) { return std::strtoll(text, nullptr, 0); }

// A number, or the name of a registered window message.
UINT MessageNumber(const char* text) {
  // The whole text must parse as a number: "0x401" gives 1025, but "12ab" stops at 'a' and is
  // registered as a message name instead.
  char* end = nullptr;
  const auto number = std::strtoul(text, &end, 0);
  return end != text && *end == '\0' ? static_cast<UINT>(number) : RegisterWindowMessageA(text);
}

std::string Utf8(const std::wstring& text) {
  if (text.empty()) {
    return {};
  }
  // The first call only measures the UTF-8 size and the second fills the buffer. Empty text
  // returns earlier because a zero-length conversion makes the call fail.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string result(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size, nullptr, nullptr);
  return result;
}

// Read through the wide message: Wine hands another process's texts over intact only that way.
std::string WindowText(HWND window) {
  DWORD_PTR length = 0;
  // A window that does not answer within kAnswerTimeoutMs reads as empty text, so listings carry
  // on past hung windows.
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &length)) {
    return {};
  }
  // One extra unit for the terminating null that WM_GETTEXT writes; the buffer size passed below
  // counts it.
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                      kAnswerTimeoutMs, &copied);
  // The copied count excludes the null, so resizing drops it. If WM_GETTEXT fails, copied stays 0
  // and the text is empty.
  text.resize(copied);
  return Utf8(text);
}

std::string ClassName(HWND window) {
  // Class names longer than 255 characters come back cut short.
  char name[256] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

// The rectangle in screen coordinates, as a screenshot shows it.
void PrintWindow(HWND window) {
  // Class and text are printed between quotes without escaping, so a text that holds a quote or a
  // newline shows it as it is.
  std::printf("0x%08lx visible=%d class=\"%s\" text=\"%s\"", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(window)),
              IsWindowVisible(window) ? 1 : 0, ClassName(window).c_str(), WindowText(window).c_str());
  RECT r{};
  GetWindowRect(window, &r);
  // Prints width and height rather than the right and bottom edges: a window from 10,20 to 110,70
  // prints rect=10,20,100,50.
  std::printf(" rect=%ld,%ld,%ld,%ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// Shared lookup for the commands that act on one window. The complaint goes to stderr so that
// stdout carries only results.
HWND FoundOrReport(const char* specText) {
  HWND window = FindSpecWindow(ParseWindowSpec(specText));
  if (window == nullptr) {
    std::fprintf(stderr, "e2e-driver: no window %s\n", specText);
  }
  return window;
}

// Returning TRUE keeps the enumeration going through every top-level window.
BOOL CALLBACK PrintTopLevel(HWND window, LPARAM) {
  PrintWindow(window);
  return TRUE;
}

// EnumChildWindows also reaches grandchildren, so nested controls are listed as well.
BOOL CALLBACK PrintChild(HWND window, LPARAM) {
  PrintWindow(window);
  return TRUE;
}

int List() {
  EnumWindows(PrintTopLevel, 0);
  return kDone;
}

int Children(const char* spec) {
  HWND parent = FoundOrReport(spec);
  if (parent == nullptr) {
    return kFailed;
  }
  // The driver's own answer is kDone even when the parent has no children and nothing is printed.
  EnumChildWindows(parent, PrintChild, 0);
  return kDone;
}

// Start-up has finished once the window's thread runs its message loop and answers.
int WaitWindow(const char* specText, DWORD timeoutMs) {
  // The spec is parsed once, and the window is looked up again on each round because it may be
  // created later.
  const auto spec = ParseWindowSpec(specText);
  const DWORD start = GetTickCount();
  // The loop runs at least once, so a timeout of 0 still makes one attempt.
  do {
    if (HWND window = FindSpecWindow(spec)) {
      DWORD_PTR answer = 0;
      // A reply to WM_NULL proves the window's thread is running its message loop. A window that
      // exists but does not answer fails here, and polling continues. One attempt can take up to
      // kAnswerTimeoutMs, so the whole wait can run past timeoutMs.
      if (SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &answer)) {
        std::printf("0x%08lx\n", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(window)));
        return kDone;
      }
    }
    Sleep(kPollMs);
  } while (GetTickCount() - start < timeoutMs);
  std::fprintf(stderr, "e2e-driver: no answering window %s within %lu ms\n", specText, static_cast<unsigned long>(timeoutMs));
  return kFailed;
}

int WaitGone(const char* specText, DWORD timeoutMs) {
  const auto spec = ParseWindowSpec(specText);
  const DWORD start = GetTickCount();
  do {
    // Succeeds as soon as one lookup finds nothing; as in WaitWindow, a timeout of 0 still allows
    // one check.
    if (FindSpecWindow(spec) == nullptr) {
      return kDone;
    }
    Sleep(kPollMs);
  } while (GetTickCount() - start < timeoutMs);
  std::fprintf(stderr, "e2e-driver: window %s still there after %lu ms\n", specText, static_cast<unsigned long>(timeoutMs));
  return kFailed;
}

int Post(const char* spec, char** args) {
  HWND window = FoundOrReport(spec);
  if (window == nullptr) {
    return kFailed;
  }
  // args holds MSG, WPARAM and LPARAM. PostMessage does not wait for the message to be handled, so
  // kDone means only that it was queued.
  return PostMessageA(window, MessageNumber(args[0]), static_cast<WPARAM>(Number(args[1])),
                      static_cast<LPARAM>(Number(args[2])))
             ? kDone
             : kFailed;
}

// SendMessageTimeout with the given wait; prints the answer.
int Send(const char* spec, char** args, UINT flags, UINT timeoutMs) {
  HWND window = FoundOrReport(spec);
  if (window == nullptr) {
    return kFailed;
  }
  DWORD_PTR result = 0;
  // Run chooses the flags and the wait: "send" uses SMTO_ABORTIFHUNG with kAnswerTimeoutMs, and
  // "send-wait" uses SMTO_NORMAL with the caller's TIMEOUT_MS.
  if (!SendMessageTimeoutA(window, MessageNumber(args[0]), static_cast<WPARAM>(Number(args[1])),
                           static_cast<LPARAM>(Number(args[2])), flags, timeoutMs, &result)) {
    std::fprintf(stderr, "e2e-driver: %s did not answer\n", spec);
    return kFailed;
  }
  // Windows' unsigned long has 32 bits, so an answer of -1 prints as 4294967295.
  std::printf("%lu\n", static_cast<unsigned long>(result));
  return kDone;
}

// Texts the command interpreter would take apart if they were not escaped; each must come back
// as it went in. The last stands after "/USER:" as the user name does in the batch file.
const std::vector<std::string>& HardTexts() {
  // EscapeBatch writes these texts in this order and EscapeCheck expects them back line by line in
  // the same order. They cover percent expansion, the &, |, <, >, ^ and parenthesis operators,
  // '!', spaces, quotes, and backslashes before a quote or at the end.
  static const std::vector<std::string> texts = {
      "plain", "50%", "%PATH%", "%%", "a&b", "a|b", "<in>out", "x^y", "(p)", "bang!", "two words", "say \"hi\"",
      "a b\\", "a\\\"b", "& echo pwned", "tn47Qe!Kub@82#19$Wor*pp", "\\\\PC-2\\tnSecurFolder$"};
  return texts;
}

int Args(const char* file, int count, char** args) {
  // Binary mode keeps each "\n" as is, which matches how EscapeCheck reads the file back. An
  // argument that holds a newline would come out as two lines.
  std::ofstream out(file, std::ios::binary);
  for (int i = 0; i < count; ++i) out << args[i] << "\n";
  // The stream's state is checked only once, after all the writes; a file that cannot be opened
  // ends as kFailed.
  return out ? kDone : kFailed;
}

int EscapeBatch(const std::string& folder) {
  // The batch calls the driver by name, so e2e-driver.exe must be found from the folder or.bat
  // runs in. escape-out.txt is written relative to that run's current folder.
  std::string line = "e2e-driver.exe args escape-out.txt";
  for (const std::string& text : HardTexts()) {
    const auto escaped = pontiro::EscapeForBatch(pontiro::AsciiWide(text));
    // A text that EscapeForBatch cannot escape fails the command before any batch file is written.
    if (!escaped) return kFailed;
    line += " " + pontiro::AsciiNarrow(*escaped);
  }
  // The "/USER:" prefix stays outside the escaped part. EscapeCheck expects "/USER:bob
  // smith&co_pn" back as one line, so the escaping must keep prefix and name together as one
  // argument.
  line += " /USER:" + pontiro::AsciiNarrow(*pontiro::EscapeForBatch(u"bob smith&co_pn"));
  std::ofstream out(folder + "\\or.bat", std::ios::binary);
  // CRLF ends the line as the command interpreter expects in a batch file.
  out << line << "\r\n";
  return out ? kDone : kFailed;
}

int EscapeCheck(const std::string& folder) {
  std::ifstream in(folder + "\\escape-out.txt", std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "e2e-driver: no escape-out.txt\n");
    return kFailed;
  }
  // Seventeen hard texts plus this user line make 18 expected lines.
  std::vector<std::string> expected = HardTexts();
  expected.push_back("/USER:bob smith&co_pn");
  std::vector<std::string> got;
  // getline removes the '\n' that Args wrote; Args writes no '\r', so the lines compare unchanged.
  for (std::string line; std::getline(in, line);) got.push_back(line);
  // A different line count fails the check even when every compared pair matches. The loop runs to
  // the longer list, so a missing or extra line shows as "(none)".
  int result = got.size() == expected.size() ? kDone : kFailed;
  for (size_t i = 0; i < expected.size() || i < got.size(); ++i) {
    const std::string want = i < expected.size() ? expected[i] : "(none)";
    const std::string have = i < got.size() ? got[i] : "(none)";
    std::printf("%s [%s] [%s]\n", want == have ? "same" : "DIFFERENT", want.c_str(), have.c_str());
    if (want != have) result = kFailed;
  }
  return result;
}

// The fake runner's state: where the batch lies and where each request is written down.
std::string g_fakeBatch;
// Both paths are set by FakeRunner before its window exists and are read by FakeRunnerProc on each
// request.
std::string g_fakeOut;

LRESULT CALLBACK FakeRunnerProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Only this message and wParam pair counts as a request; every other message goes to the default
  // procedure.
  if (msg == 2025 && wParam == 14389) {
    // Opened in append mode for each request, so records follow one another. The file is flushed
    // and closed when the handler returns.
    std::ofstream out(g_fakeOut, std::ios::binary | std::ios::app);
    out << "--- request " << static_cast<long>(lParam) << "\n";
    // The batch file is read at the moment of the request, so the record shows its content as it
    // was then.
    std::ifstream batch(g_fakeBatch, std::ios::binary);
    if (batch) {
      out << batch.rdbuf() << "\n--- end\n";
    } else {
      out << "--- no batch file\n";
    }
    return 0;
  }
  return DefWindowProcA(window, msg, wParam, lParam);
}

// Takes the class name and window title given below, so a lookup by either finds this window.
int FakeRunner(const char* batch, const char* out, DWORD seconds) {
  g_fakeBatch = batch;
  g_fakeOut = out;
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = FakeRunnerProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "TfrmKvCmdRunner";
  // Registering fails if this process has already registered the class.
  if (!RegisterClassA(&windowClass)) return kFailed;
  // A zero-size popup without WS_VISIBLE: it can be found by class or title but is never seen.
  HWND window = CreateWindowExA(WS_EX_TOOLWINDOW, "TfrmKvCmdRunner", "KORVAT Command Runner - Real", WS_POPUP, 0, 0, 0,
                                0, nullptr, nullptr, windowClass.hInstance, nullptr);
  if (window == nullptr) return kFailed;
  // Timer 1 fires after SECONDS; for example, 30 becomes 30000 ms.
  SetTimer(window, 1, seconds * 1000, nullptr);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    // The first WM_TIMER ends the loop before it is dispatched, so the runner lives for about
    // SECONDS.
    if (message.message == WM_TIMER) break;
    DispatchMessageA(&message);
  }
  DestroyWindow(window);
  return kDone;
}

// The command line's argument INDEX as UTF-8: the C runtime's own arguments are in the ANSI code
// page, which cannot hold every text (nor keep it whole: under code page 932 they are not UTF-8).
std::string Utf8Argument(int index) {
  int count = 0;
  // CommandLineToArgvW splits the wide command line by the same rules as the C runtime, so index 3
  // is the same argument as argv[3].
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  // A failed split or an index past the end gives an empty string.
  const std::string argument = wide != nullptr && index < count ? Utf8(wide[index]) : std::string();
  LocalFree(wide);
  return argument;
}

// The file name the driver runs under: another than its own makes it a stand-in.
std::string ProgramName() {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  const char* name = std::strrchr(path, '\\');
  return length > 0 && length < MAX_PATH && name != nullptr ? name + 1 : "";
}

// A stand-in's record: its command line, as UTF-8, appended to CALLS beside itself.
void RecordCall(const std::string& calls) {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string file = path;
  // Replaces everything after the last backslash, so the record file lands in the executable's own
  // folder.
  file.replace(file.rfind('\\') + 1, std::string::npos, calls);
  // The temporary stream is flushed and closed at the end of this statement. The line includes the
  // program's own path as the command line gave it.
  std::ofstream(file, std::ios::binary | std::ios::app) << Utf8(GetCommandLineW()) << "\n";
}

LRESULT CALLBACK StandInExplorerProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Posting quit on destroy makes GetMessageA return 0, so the process ends once its window is
  // closed.
  if (msg == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, msg, wParam, lParam);
}

// Copied into a folder as explorer.exe, the driver stands in for the file explorer of a batch
// run there (the interpreter looks in the current folder first): it records its command line
// and keeps a window until that window is closed, as an explorer window would.
int StandInExplorer() {
  // The call is recorded before any window is made, so it is kept even if creating the window
  // fails.
  RecordCall("explorer-calls.txt");
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = StandInExplorerProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "StandInExplorer";
  if (!RegisterClassA(&windowClass)) return kFailed;
  // The command line becomes the window title, so the call can also be seen by listing windows.
  HWND window = CreateWindowExA(0, "StandInExplorer", GetCommandLineA(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400,
                                200, nullptr, nullptr, windowClass.hInstance, nullptr);
  if (window == nullptr) return kFailed;
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
  return kDone;
}

int Text(const char* spec) {
  HWND window = FoundOrReport(spec);
  if (window == nullptr) {
    return kFailed;
  }
  // A window that does not answer prints an empty line but still returns kDone.
  std::printf("%s\n", WindowText(window).c_str());
  return kDone;
}

int Style(const char* spec) {
  HWND window = FoundOrReport(spec);
  if (window == nullptr) {
    return kFailed;
  }
  // Read with GetWindowLongW, which reads the style straight from the window without sending it a
  // message.
  std::printf("0x%08lx\n", static_cast<unsigned long>(GetWindowLongW(window, GWL_STYLE)));
  return kDone;
}

// Through the wide message, as WindowText reads: Wine carries the text across intact that way.
int SetText(const char* spec, const char* utf8) {
  HWND window = FoundOrReport(spec);
  if (window == nullptr) {
    return kFailed;
  }
  // A length of -1 makes the count include the terminating null, so the wide text ends in a null.
  const int units = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  std::wstring text(static_cast<size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, text.data(), units);
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_ABORTIFHUNG,
                           kAnswerTimeoutMs, &result)) {
    std::fprintf(stderr, "e2e-driver: %s did not answer\n", spec);
    return kFailed;
  }
  // WM_SETTEXT answers TRUE when the text was taken; a refusal ends as kFailed.
  return result ? kDone : kFailed;
}

// LB_GETTEXT through the wide message: the 8-bit one comes back as UTF-16 bytes under Wine.
int ListBoxItems(const char* spec) {
  HWND window = FoundOrReport(spec);
  if (window == nullptr) {
    return kFailed;
  }
  // Unlike WindowText, these sends have no timeout, so the command waits as long as the list box's
  // thread takes. An LB_ERR count of -1 lists nothing.
  const LRESULT count = SendMessageW(window, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    // One extra unit for the null that LB_GETTEXT writes.
    std::wstring item(SendMessageW(window, LB_GETTEXTLEN, i, 0) + 1, L'\0');
    // Resizing to the returned length drops the terminating null.
    item.resize(SendMessageW(window, LB_GETTEXT, i, reinterpret_cast<LPARAM>(item.data())));
    std::printf("%s\n", Utf8(item).c_str());
  }
  return kDone;
}

int Click(const char* spec) {
  HWND window = FoundOrReport(spec);
  if (window == nullptr) {
    return kFailed;
  }
  // Posting does not wait for the click to be handled, so a click that opens a modal window does
  // not hold up the driver.
  return PostMessageA(window, BM_CLICK, 0, 0) ? kDone : kFailed;
}

int Keys(const char* spec, int count, char** keys) {
  // Names match exactly and are case-sensitive. Any other text is read as a virtual-key number:
  // "13" is VK_RETURN and "0x41" is the A key.
  static const std::map<std::string, WPARAM> kNames{{"down", VK_DOWN}, {"up", VK_UP},         {"left", VK_LEFT},
                                                    {"right", VK_RIGHT}, {"return", VK_RETURN}, {"escape", VK_ESCAPE}};
  HWND window = FoundOrReport(spec);
  if (window == nullptr) {
    return kFailed;
  }
  for (int i = 0; i < count; ++i) {
    const auto named = kNames.find(keys[i]);
    const WPARAM key = named != kNames.end() ? named->second : static_cast<WPARAM>(Number(keys[i]));
    // An lParam of 1 gives a repeat count of 1. 0xC0000001 also sets the previous-state and
    // transition bits that a real key release carries. Posted messages do not change the keyboard
    // state that GetKeyState reports.
    if (!PostMessageA(window, WM_KEYDOWN, key, 1) || !PostMessageA(window, WM_KEYUP, key, 0xC0000001)) {
      return kFailed;
    }
  }
  return kDone;
}

// How long a user waits for a window that a click or keys open: until it is visible and its
// thread answers again (the window's own procedure has handled its showing).
int OpenTime(const char* specText, DWORD timeoutMs, int count, char** action) {
  // The spec is parsed before the clock starts, and the clock starts before the action, so posting
  // the click or keys is part of open_ms.
  const auto spec = ParseWindowSpec(specText);
  LARGE_INTEGER frequency, start, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  const std::string kind = action[0];
  // kUsage stays in place when the action word or its count does not fit. count includes the
  // action word: "click TARGET" is 2, and "keys TARGET KEY" is at least 3.
  int done = kUsage;
  if (kind == "click" && count == 2) done = Click(action[1]);
  if (kind == "keys" && count >= 3) done = Keys(action[1], count - 2, action + 2);
  if (done != kDone) return done;
  // The performance counter gives times finer than a millisecond, which GetTickCount cannot.
  const auto elapsedMs = [&] {
    QueryPerformanceCounter(&now);
    return 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
  };
  do {
    HWND window = FindSpecWindow(spec);
    DWORD_PTR answer = 0;
    // The window must be visible and must answer WM_NULL, meaning its procedure has finished
    // handling its showing.
    if (window && IsWindowVisible(window) &&
        SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &answer)) {
      std::printf("open_ms=%.1f\n", elapsedMs());
      return kDone;
    }
    // Polls every millisecond, finer than kPollMs, because the time itself is the result.
    Sleep(1);
  } while (elapsedMs() < timeoutMs);
  std::fprintf(stderr, "e2e-driver: %s was not shown within %lu ms\n", specText, static_cast<unsigned long>(timeoutMs));
  return kFailed;
}

int TrayDelete(const char* spec, const char* id) {
  HWND window = FoundOrReport(spec);
  if (window == nullptr) {
    return kFailed;
  }
  NOTIFYICONDATAA data{};
  // uID and hWnd together name the icon that NIM_DELETE removes.
  data.cbSize = sizeof data;
  data.hWnd = window;
  data.uID = static_cast<UINT>(Number(id));
  return Shell_NotifyIconA(NIM_DELETE, &data) ? kDone : kFailed;
}

// Icons shown in Wine's stand-alone tray window: each is a child window of its own.
BOOL CALLBACK CountTrayIcon(HWND window, LPARAM count) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  // Only visible icon windows count; a class name cut short by the 64-character buffer would not
  // match.
  if (IsWindowVisible(window) && std::string(name) == "__winex11_tray_icon") {
    ++*reinterpret_cast<int*>(count);
  }
  return TRUE;
}

int TrayIconCount() {
  int count = 0;
  // With no such tray window, the count is 0.
  if (HWND tray = FindWindowA("__winex11_standalone_tray", nullptr)) {
    EnumChildWindows(tray, CountTrayIcon, reinterpret_cast<LPARAM>(&count));
  }
  return count;
}

// The start-up benchmark's one measurement: from CreateProcess to the program's icon in the tray,
// polled every millisecond, and the program's working set SETTLE_MS later. The program is left
// running; the caller stops it.
int StartToIcon(DWORD timeoutMs, DWORD settleMs, int count, char** command) {
  std::string exe = command[0];
  // Only the executable is quoted, so a path with spaces stays one argument. The other arguments
  // are joined as they are: C:\a b\x.exe -q gives "C:\a b\x.exe" -q.
  std::string line = "\"" + exe + "\"";
  for (int i = 1; i < count; ++i) {
    line += std::string(" ") + command[i];
  }
  const auto slash = exe.find_last_of("\\/");
  // The child starts in the executable's folder; a bare name starts it in the current folder, ".".
  const std::string folder = slash == std::string::npos ? "." : exe.substr(0, slash);
  // Counted before the start so that only new icons count. An icon added by another program during
  // the wait would count too.
  const int before = TrayIconCount();
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  LARGE_INTEGER frequency, start, now;
  QueryPerformanceFrequency(&frequency);
  // The clock starts just before CreateProcessA, so process creation is part of icon_ms.
  QueryPerformanceCounter(&start);
  if (!CreateProcessA(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                      &process)) {
    std::fprintf(stderr, "e2e-driver: cannot start %s (error %lu)\n", exe.c_str(), GetLastError());
    return kFailed;
  }
  // Only the process handle is needed, for the exit check and the memory reading.
  CloseHandle(process.hThread);
  double elapsedMs = 0;
  bool shown = false;
  // Each round also waits up to 1 ms on the process handle, which paces the polling at about a
  // millisecond.
  while (!shown && elapsedMs < timeoutMs) {
    shown = TrayIconCount() > before;
    QueryPerformanceCounter(&now);
    // The time is taken right after the check, so icon_ms is the moment the new icon was seen.
    elapsedMs = 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
    // If the program ends before its icon appears, the command fails and reports its exit code.
    if (!shown && WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) {
      DWORD code = 0;
      GetExitCodeProcess(process.hProcess, &code);
      std::fprintf(stderr, "e2e-driver: %s ended with code %lu before its icon appeared\n", exe.c_str(), code);
      CloseHandle(process.hProcess);
      return kFailed;
    }
  }
  if (!shown) {
    std::fprintf(stderr, "e2e-driver: no new tray icon within %lu ms\n", static_cast<unsigned long>(timeoutMs));
    CloseHandle(process.hProcess);
    return kFailed;
  }
  // The pid is printed so the caller can stop the program, which is left running.
  Sleep(settleMs);
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof memory;
  // If the query fails, WorkingSetSize stays 0 and the command prints working_set_kb=0.
  GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory);
  std::printf("icon_ms=%.1f pid=%lu working_set_kb=%lu\n", elapsedMs, process.dwProcessId,
              static_cast<unsigned long>(memory.WorkingSetSize / 1024));
  CloseHandle(process.hProcess);
  return kDone;
}

// Prints the bytes in uppercase hex without separators, so the encoding shows: "é" in code page
// 1252 is E9, and in UTF-8 it is C3A9.
void PrintHex(const char* label, const char* text) {
  std::printf("%s:", label);
  if (text == nullptr) {
    std::printf(" null\n");
    return;
  }
  std::printf(" ");
  for (const char* p = text; *p != '\0'; ++p) {
    std::printf("%02X", static_cast<unsigned char>(*p));
  }
  std::printf("\n");
}

// Through void*: the entry points' real types differ from FARPROC on purpose.
template <typename Function>
Function EntryPoint(HMODULE library, const char* name) {
  // GetProcAddress returns FARPROC; casting through void* converts it to each entry point's own
  // function type.
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

int Translate(const char* libraryPath, const char* text) {
  // With an absolute path, LOAD_WITH_ALTERED_SEARCH_PATH makes the library's own folder the place
  // searched for its dependencies.
  HMODULE library = LoadLibraryExA(libraryPath, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (library == nullptr) {
    std::fprintf(stderr, "e2e-driver: cannot load %s (error %lu)\n", libraryPath, GetLastError());
    return kFailed;
  }
  const auto translate = EntryPoint<kvmultilang::TranslateStrFn>(library, "KvTranslateStr");
  const auto languageName = EntryPoint<kvmultilang::GetLangNameFn>(library, "KvGetLangName");
  const auto dataPath = EntryPoint<kvmultilang::GetLangPathNameFn>(library, "KvGetLangPathName");
  const auto translateF = EntryPoint<kvmultilang::TranslateStrFFn>(library, "KvTranslateStrF");
  // All four entry points must be present before any is called.
  if (translate == nullptr || languageName == nullptr || dataPath == nullptr || translateF == nullptr) {
    std::fprintf(stderr, "e2e-driver: %s lacks an entry point\n", libraryPath);
    return kFailed;
  }
  const char* language = languageName();
  const char* path = dataPath();
  std::printf("language: %s\n", language != nullptr ? language : "null");
  std::printf("path: %s\n", path != nullptr ? path : "null");
  PrintHex("text", translate(text));
  PrintHex("second", translateF("a", text, "c"));
  return kDone;
}

// The code pages the system converts with, as the programs under test see them.
int CodePages() {
  // GetACP and GetOEMCP report the code pages this process converts with.
  std::printf("ansi=%u oem=%u\n", GetACP(), GetOEMCP());
  return kDone;
}

int Run(int argc, char** argv) {
  const std::string name = ProgramName();
  if (lstrcmpiA(name.c_str(), "explorer.exe") == 0) return StandInExplorer();
  // Copied over the system's netsh.exe, or beside a batch file as net.exe or calc.exe: the
  // commands a program under test gave it, or the proof that something ran that never should.
  for (const char* standIn : {"netsh", "net", "calc"}) {
    // The whole file name is compared, so "netsh.exe" does not match the "net" entry.
    if (lstrcmpiA(name.c_str(), (std::string(standIn) + ".exe").c_str()) == 0) {
      RecordCall(std::string(standIn) + "-calls.txt");
      return kDone;
    }
  }
  if (argc < 2) {
    std::fputs(kUsageText, stderr);
    return kUsage;
  }
  const std::string command = argv[1];
  // Each command below demands an exact or minimum number of these, so a wrong count falls through
  // to the usage text.
  const int extra = argc - 2;
  char** args = argv + 2;
  if (command == "list" && extra == 0) return List();
  if (command == "children" && extra == 1) return Children(args[0]);
  if (command == "wait-window" && extra == 2) return WaitWindow(args[0], static_cast<DWORD>(Number(args[1])));
  if (command == "wait-gone" && extra == 2) return WaitGone(args[0], static_cast<DWORD>(Number(args[1])));
  if (command == "post" && extra == 4) return Post(args[0], args + 1);
  if (command == "send" && extra == 4) return Send(args[0], args + 1, SMTO_ABORTIFHUNG, kAnswerTimeoutMs);
  if (command == "send-wait" && extra == 5)
    return Send(args[0], args + 1, SMTO_NORMAL, static_cast<UINT>(Number(args[4])));
  if (command == "args" && extra >= 1) return Args(args[0], extra - 1, args + 1);
  if (command == "escape-batch" && extra == 1) return EscapeBatch(args[0]);
  if (command == "escape-check" && extra == 1) return EscapeCheck(args[0]);
  if (command == "fake-runner" && extra == 3) return FakeRunner(args[0], args[1], static_cast<DWORD>(Number(args[2])));
  if (command == "text" && extra == 1) return Text(args[0]);
  if (command == "style" && extra == 1) return Style(args[0]);
  // Index 3 in the wide command line is TEXT, after the program, the command and WINDOW. It is
  // read from there because argv holds it in the ANSI code page.
  if (command == "set-text" && extra == 2) return SetText(args[0], Utf8Argument(3).c_str());
  if (command == "lb-items" && extra == 1) return ListBoxItems(args[0]);
  if (command == "click" && extra == 1) return Click(args[0]);
  if (command == "keys" && extra >= 2) return Keys(args[0], extra - 1, args + 1);
  if (command == "open-time" && extra >= 4)
    return OpenTime(args[0], static_cast<DWORD>(Number(args[1])), extra - 2, args + 2);
  if (command == "tray-delete" && extra == 2) return TrayDelete(args[0], args[1]);
  if (command == "translate" && extra == 2) return Translate(args[0], args[1]);
  if (command == "code-pages" && extra == 0) return CodePages();
  if (command == "start-to-icon" && extra >= 3)
    return StartToIcon(static_cast<DWORD>(Number(args[0])), static_cast<DWORD>(Number(args[1])), extra - 2, args + 2);
  std::fputs(kUsageText, stderr);
  return kUsage;
}

}  // namespace
}  // namespace e2edriver

int main(int argc, char** argv) {
  // The status from Run becomes the exit code: 0 done, 1 failed, 2 usage.
  const int result = e2edriver::Run(argc, argv);
  std::fflush(stdout);
  return result;
}
