#include "platform/win32/Win32Shell.h"

#include "platform/win32/Win32Api.h"

#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

namespace pontiro {
namespace {

std::optional<std::string> PathOf(LPCITEMIDLIST item) {
  char path[MAX_PATH] = {};
  if (!item || !::SHGetPathFromIDListA(item, path) || path[0] == '\0') return std::nullopt;
  return std::string(path);
}

class Win32BrowseDialog : public BrowseDialog {
 public:
  explicit Win32BrowseDialog(HWND dialog) : m_dialog(dialog) {}
  void SetSelection(const std::string& path) override {
    ::SendMessageA(m_dialog, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(path.c_str()));
  }
  void SetStatusText(const std::string& text) override {
    ::SendMessageA(m_dialog, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }

 private:
  HWND m_dialog;
};

int CALLBACK BrowseProc(HWND window, UINT msg, LPARAM lParam, LPARAM data) {
  const auto& callback = *reinterpret_cast<const BrowseCallback*>(data);
  Win32BrowseDialog dialog(window);
  if (msg == BFFM_INITIALIZED) return callback(dialog, BrowseEvent::Initialized, std::nullopt);
  if (msg == BFFM_SELCHANGED)
    return callback(dialog, BrowseEvent::SelectionChanged, PathOf(reinterpret_cast<LPCITEMIDLIST>(lParam)));
  return 0;
}

}  // namespace

std::string Win32Shell::BrowseForFolder(WindowHandle owner, const std::string& title, const BrowseCallback& callback) {
  // The new dialog style is an OLE control: the calling thread must be in an apartment.
  const HRESULT com = ::OleInitialize(nullptr);
  char displayName[MAX_PATH] = {};
  BROWSEINFOA info{};
  info.hwndOwner = reinterpret_cast<HWND>(owner);
  info.pidlRoot = nullptr;  // the desktop: the whole namespace
  info.pszDisplayName = displayName;
  info.lpszTitle = title.c_str();
  info.ulFlags = BIF_NEWDIALOGSTYLE;
  info.lpfn = BrowseProc;
  info.lParam = reinterpret_cast<LPARAM>(&callback);
  LPITEMIDLIST item = ::SHBrowseForFolderA(&info);
  std::string chosen;
  if (item) {
    chosen = PathOf(item).value_or("");
    ::CoTaskMemFree(item);
  }
  if (SUCCEEDED(com)) ::OleUninitialize();
  return chosen;
}

bool Win32Shell::Execute(WindowHandle owner, const std::string& verb, const std::string& file) {
  const HINSTANCE result = ::ShellExecuteA(reinterpret_cast<HWND>(owner), verb.empty() ? nullptr : verb.c_str(),
                                           file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  // The shell answers a value above 32 for success.
  return reinterpret_cast<INT_PTR>(result) > 32;
}

bool Win32Shell::RunSystemProgramHidden(const std::string& program, const std::string& parameters) {
  char system[MAX_PATH] = {};
  const UINT length = ::GetSystemDirectoryA(system, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return false;
  const std::string path = std::string(system, length) + "\\" + program + ".exe";
  const HINSTANCE result = ::ShellExecuteA(nullptr, "open", path.c_str(), parameters.c_str(), nullptr, SW_HIDE);
  return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace pontiro
