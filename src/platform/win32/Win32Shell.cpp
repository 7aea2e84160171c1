#include "platform/win32/Win32Shell.h"

#include "platform/win32/Win32Api.h"
#include "platform/win32/Win32SystemText.h"

#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

namespace pontiro {
namespace {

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

int CALLBACK BrowseProc(HWND window, UINT msg, LPARAM lParam, LPARAM data) {
  const auto& callback = *reinterpret_cast<const BrowseCallback*>(data);
  Win32BrowseDialog dialog(window);
  if (msg == BFFM_INITIALIZED) return callback(dialog, BrowseEvent::Initialized, std::nullopt);
  if (msg == BFFM_SELCHANGED)
    return callback(dialog, BrowseEvent::SelectionChanged, PathOf(reinterpret_cast<LPCITEMIDLIST>(lParam)));
  return 0;
}

}  // namespace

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
  if (SUCCEEDED(com)) ::OleUninitialize();
  return chosen;
}

bool Win32Shell::Execute(WindowHandle owner, const std::string& verb, const std::u16string& file) {
  const std::u16string wideVerb = WidenAnsi(verb);
  const HINSTANCE result = ::ShellExecuteW(reinterpret_cast<HWND>(owner), verb.empty() ? nullptr : WideArg(wideVerb),
                                           WideArg(file), nullptr, nullptr, SW_SHOWNORMAL);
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
