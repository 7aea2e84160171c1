/*
 * Shows the shell's folder picker and passes its start and selection events to a portable
 * callback. It also opens files with shell verbs and starts hidden programs from the system
 * folder. BrowseForFolder passes the callback's address through the dialog's lParam, and
 * BrowseProc wraps the dialog window anew for each event. A program group keeps each process
 * handle it receives, so that all of them can be waited on together.
 */
#include "platform/win32/Win32Shell.h"

#include "platform/win32/UniqueHandle.h"
#include "platform/win32/Win32Api.h"
#include "platform/win32/Win32SystemText.h"

#include <algorithm>
#include <vector>

#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

namespace pontiro {
namespace {

// Gives nothing for a null item or for an item with no file system path, so a selection change can
// report no path.
std::optional<std::u16string> PathOf(LPCITEMIDLIST item) {
  wchar_t path[MAX_PATH] = {};
  if (!item || !::SHGetPathFromIDListW(item, path) || path[0] == L'\0') return std::nullopt;
  return FromWideArg(path, ::wcslen(path));
}

class Win32BrowseDialog : public BrowseDialog {
 public:
  explicit Win32BrowseDialog(HWND dialog) : m_dialog(dialog) {}
  void SetSelection(const std::u16string& path) override {
    ::SendMessageW(m_dialog, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(WideArg(path)));
  }
  void SetStatusText(const std::u16string& text) override {
    ::SendMessageW(m_dialog, BFFM_SETSTATUSTEXTW, 0, reinterpret_cast<LPARAM>(WideArg(text)));
  }

 private:
  HWND m_dialog;
};

// Runs during SHBrowseForFolderW, so the callback passed by reference through data is still alive.
// Messages other than initialization and selection change are answered with 0.
int CALLBACK BrowseProc(HWND window, UINT msg, LPARAM lParam, LPARAM data) {
  const auto& callback = *reinterpret_cast<const BrowseCallback*>(data);
  Win32BrowseDialog dialog(window);
  if (msg == BFFM_INITIALIZED) return callback(dialog, BrowseEvent::Initialized, std::nullopt);
  if (msg == BFFM_SELCHANGED)
    return callback(dialog, BrowseEvent::SelectionChanged, PathOf(reinterpret_cast<LPCITEMIDLIST>(lParam)));
  return 0;
}

// Keeps the process handle of each program it starts until it goes, so that they can be waited for.
class Win32ProgramGroup : public ProgramGroup {
 public:
  // The path is built from the system folder, so "net" with a system folder of C:\Windows\system32
  // becomes C:\Windows\system32\net.exe. It fails when the folder does not fit MAX_PATH.
  bool RunSystemProgramHidden(const std::string& program, const std::string& parameters) override {
    char system[MAX_PATH] = {};
    const UINT length = ::GetSystemDirectoryA(system, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return false;
    const std::string path = std::string(system, length) + "\\" + program + ".exe";
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    info.lpVerb = "open";
    info.lpFile = path.c_str();
    info.lpParameters = parameters.c_str();
    info.nShow = SW_HIDE;
    if (!::ShellExecuteExA(&info)) return false;
    // The shell may hand the file to a running program and give no process to wait for.
    if (info.hProcess) m_processes.emplace_back(info.hProcess);
    return true;
  }

  // With no processes it returns true at once. With 70 processes and a 1000 ms limit, the first
  // wait covers 64 and the second covers the other 6 with whatever time is left, or 0 ms.
  bool WaitForAll(std::chrono::milliseconds limit) override {
    std::vector<HANDLE> handles;
    for (const KernelHandle& process : m_processes) handles.push_back(process.Get());
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // One wait takes at most MAXIMUM_WAIT_OBJECTS handles; the later ones get what time is left.
    for (size_t first = 0; first < handles.size(); first += MAXIMUM_WAIT_OBJECTS) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      const DWORD count = static_cast<DWORD>(std::min<size_t>(handles.size() - first, MAXIMUM_WAIT_OBJECTS));
      const DWORD result = ::WaitForMultipleObjects(count, handles.data() + first, TRUE,
                                                    static_cast<DWORD>(std::max<int64_t>(left.count(), 0)));
      // Timeouts, failures and abandoned results all lie above the signalled range, so any of them
      // ends the wait with false.
      if (result >= WAIT_OBJECT_0 + count) return false;
    }
    return true;
  }

 private:
  std::vector<KernelHandle> m_processes;
};

}  // namespace

std::unique_ptr<ProgramGroup> Win32Shell::NewProgramGroup() { return std::make_unique<Win32ProgramGroup>(); }

// Returns an empty string on cancel or for a choice with no file system path.
std::u16string Win32Shell::BrowseForFolder(WindowHandle owner, const std::string& title,
                                           const BrowseCallback& callback) {
  // The new dialog style is an OLE control: the calling thread must be in an apartment.
  const HRESULT com = ::OleInitialize(nullptr);
  wchar_t displayName[MAX_PATH] = {};
  const std::u16string wideTitle = WidenAnsi(title);
  BROWSEINFOW info{};
  info.hwndOwner = reinterpret_cast<HWND>(owner);
  info.pidlRoot = nullptr;  // the desktop: the whole namespace
  info.pszDisplayName = displayName;
  info.lpszTitle = WideArg(wideTitle);
  info.ulFlags = BIF_NEWDIALOGSTYLE;
  info.lpfn = BrowseProc;
  info.lParam = reinterpret_cast<LPARAM>(&callback);
  LPITEMIDLIST item = ::SHBrowseForFolderW(&info);
  std::u16string chosen;
  if (item) {
    chosen = PathOf(item).value_or(u"");
    ::CoTaskMemFree(item);
  }
  // S_FALSE, for an apartment already set up, also counts as success and is balanced here. A
  // failed initialization is not.
  if (SUCCEEDED(com)) ::OleUninitialize();
  return chosen;
}

// An empty verb passes null, so the shell uses the file's default action.
bool Win32Shell::Execute(WindowHandle owner, const std::string& verb, const std::u16string& file) {
  const std::u16string wideVerb = WidenAnsi(verb);
  const HINSTANCE result = ::ShellExecuteW(reinterpret_cast<HWND>(owner), verb.empty() ? nullptr : WideArg(wideVerb),
                                           WideArg(file), nullptr, nullptr, SW_SHOWNORMAL);
  // The shell answers a value above 32 for success.
  return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace pontiro
