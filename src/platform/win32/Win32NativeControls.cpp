#include "platform/win32/Win32NativeControls.h"

#include <string>
#include <vector>

#include <commctrl.h>

#include "platform/win32/Win32Fonts.h"
#include "ui/Edit.h"
#include "ui/ListBox.h"
#include "ui/ProgressBar.h"
#include "ui/RadioButton.h"

namespace pontiro {
namespace {

constexpr UINT_PTR kNativeSubclassId = 0x4E415456;

// A control's 8-bit text is in the code page of its font's character set (Shift-JIS for the
// Japanese texts), not necessarily in the system's: the window gets it as UTF-16.
UINT CodePageOf(const Font& font) { return font.charset == kShiftJisCharset ? 932 : CP_ACP; }

std::string WindowText(HWND window, UINT codePage) {
  std::wstring wide(static_cast<size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  wide.resize(static_cast<size_t>(::GetWindowTextW(window, wide.data(), static_cast<int>(wide.size()))));
  if (wide.empty()) return {};
  const int bytes = ::WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<size_t>(bytes), '\0');
  ::WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), text.data(), bytes, nullptr, nullptr);
  return text;
}

void SetControlText(HWND window, const std::string& text, UINT codePage) {
  const int units = ::MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(units), L'\0');
  ::MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), units);
  ::SetWindowTextW(window, wide.c_str());
}

// The multi-line edit control breaks lines only at CR LF.
std::string WithCrLf(const std::string& text) {
  std::string result;
  for (char c : text) {
    if (c == '\n' && (result.empty() || result.back() != '\r')) result += '\r';
    result += c;
  }
  return result;
}

// Version 6 of the common controls, which the manifest asks for, is loaded before the first of
// its window classes is used: when a dialog with such a control is first shown, not at start
// (the tray menu usually had it loaded by then, see Win32UiPlatform::TrackPopupMenu).
void LoadCommonControls() {
  static bool loaded = false;  // windows are made on the user-interface thread only
  if (loaded) return;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
  loaded = ::InitCommonControlsEx(&controls) != FALSE;
}

}  // namespace

Win32NativeControls::Win32NativeControls(HINSTANCE instance, Callbacks callbacks)
    : m_instance(instance), m_callbacks(std::move(callbacks)) {}

Win32NativeControls::~Win32NativeControls() {
  for (auto& [window, native] : m_natives) ::RemoveWindowSubclass(window, SubclassProc, kNativeSubclassId);
}

HWND Win32NativeControls::Create(Control& control, HWND parent, DWORD style) {
  const char* className = nullptr;
  DWORD exStyle = 0;
  if (control.TabStop()) style |= WS_TABSTOP;
  switch (control.Native()) {
    case NativeKind::None:
      return nullptr;
    case NativeKind::Edit:
      className = "EDIT";
      exStyle = WS_EX_CLIENTEDGE;
      // Made as a password box, which shows the system's own password character (a bullet with
      // the common controls 6): learned below, so that the box can mask and unmask itself.
      style |= ES_AUTOHSCROLL | ES_PASSWORD;
      break;
    case NativeKind::Memo:
      className = "EDIT";
      exStyle = WS_EX_CLIENTEDGE;
      style |= ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL;
      break;
    case NativeKind::RadioButton:
      className = "BUTTON";
      // Not the automatic kind: the portable control keeps the group's state.
      style |= BS_RADIOBUTTON;
      break;
    case NativeKind::ListBox: {
      const auto& list = static_cast<const ListBox&>(control);
      className = "LISTBOX";
      exStyle = WS_EX_CLIENTEDGE;
      // Items are inserted where the portable list puts them (an insertion is never re-sorted),
      // so both keep one order; the sort style is what the control is.
      style |= LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | (list.Sorted() ? LBS_SORT : 0) |
               (list.MultiSelect() ? LBS_EXTENDEDSEL : 0);
      break;
    }
    case NativeKind::ProgressBar:
      className = PROGRESS_CLASSA;
      style |= static_cast<const ProgressBar&>(control).Smooth() ? PBS_SMOOTH : 0;
      break;
  }
  LoadCommonControls();
  HWND window = ::CreateWindowExA(exStyle, className, control.Text().c_str(), style, control.Left(), control.Top(),
                                  control.Width(), control.Height(), parent, nullptr, m_instance, nullptr);
  if (!window) return nullptr;
  m_natives[window].control = &control;
  if (control.Native() == NativeKind::Edit)
    m_natives[window].passwordChar = static_cast<WPARAM>(::SendMessageW(window, EM_GETPASSWORDCHAR, 0, 0));
  ::SetWindowSubclass(window, SubclassProc, kNativeSubclassId, reinterpret_cast<DWORD_PTR>(this));
  StateChanged(control, window);
  return window;
}

void Win32NativeControls::Forget(HWND window) {
  auto it = m_natives.find(window);
  if (it == m_natives.end()) return;
  ::RemoveWindowSubclass(window, SubclassProc, kNativeSubclassId);
  m_natives.erase(it);
}

void Win32NativeControls::ApplyFont(Control& control, HWND window) {
  const Font& font = control.GetFont();
  GdiObjectGuard created = CreateGdiFont(font, DEFAULT_QUALITY);
  ::SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(created.Get()), TRUE);
  // The control uses the font until it is given another; the old one may go now.
  m_natives[window].font = std::move(created);
  m_natives[window].brush.Reset();
}

void Win32NativeControls::StateChanged(Control& control, HWND window) {
  if (!m_natives.contains(window)) return;
  if (auto* bar = dynamic_cast<ProgressBar*>(&control)) {
    ::SendMessageA(window, PBM_SETRANGE32, static_cast<WPARAM>(bar->Min()), static_cast<LPARAM>(bar->Max()));
    ::SendMessageA(window, PBM_SETPOS, static_cast<WPARAM>(bar->Position()), 0);
    return;
  }
  const UINT codePage = CodePageOf(control.GetFont());
  if (auto* list = dynamic_cast<ListBox*>(&control)) {
    ApplyFont(control, window);
    FillList(*list, window, codePage);
    return;
  }
  const std::string text = control.Native() == NativeKind::Memo ? WithCrLf(control.Text()) : control.Text();
  if (WindowText(window, codePage) != text) SetControlText(window, text, codePage);
  if (auto* radio = dynamic_cast<RadioButton*>(&control))
    ::SendMessageA(window, BM_SETCHECK, radio->Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
  if (auto* edit = dynamic_cast<Edit*>(&control)) {
    // The character sets ES_PASSWORD along with it; 0 clears the style and shows the text.
    const WPARAM mask = edit->PasswordMasked() ? m_natives[window].passwordChar : 0;
    if (static_cast<WPARAM>(::SendMessageW(window, EM_GETPASSWORDCHAR, 0, 0)) != mask) {
      ::SendMessageW(window, EM_SETPASSWORDCHAR, mask, 0);
      ::InvalidateRect(window, nullptr, TRUE);
    }
  }
  ApplyFont(control, window);
}

void Win32NativeControls::FillList(const ListBox& list, HWND window, UINT codePage) {
  // The portable list is the truth: the control is filled anew from it (a few peers at most).
  ::SendMessageA(window, WM_SETREDRAW, FALSE, 0);
  ::SendMessageA(window, LB_RESETCONTENT, 0, 0);
  ::SendMessageA(window, LB_SETITEMHEIGHT, 0, static_cast<LPARAM>(list.ItemHeight()));
  for (int i = 0; i < list.Count(); ++i) {
    const std::string& text = list.Item(i);
    const int units = ::MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(units), L'\0');
    ::MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), units);
    ::SendMessageW(window, LB_INSERTSTRING, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(wide.c_str()));
    ::SendMessageA(window, LB_SETITEMDATA, static_cast<WPARAM>(i), static_cast<LPARAM>(list.ItemData(i)));
    if (list.MultiSelect()) ::SendMessageA(window, LB_SETSEL, list.Selected(i) ? TRUE : FALSE, i);
  }
  if (list.MultiSelect()) {
    if (list.ItemIndex() >= 0) ::SendMessageA(window, LB_SETCARETINDEX, static_cast<WPARAM>(list.ItemIndex()), FALSE);
  } else {
    ::SendMessageA(window, LB_SETCURSEL, static_cast<WPARAM>(list.ItemIndex()), 0);
  }
  ::SendMessageA(window, WM_SETREDRAW, TRUE, 0);
  ::InvalidateRect(window, nullptr, TRUE);
}

void Win32NativeControls::ListSelectionChanged(ListBox& list, HWND window) {
  std::vector<bool> selected(static_cast<size_t>(list.Count()));
  int current = -1;
  if (list.MultiSelect()) {
    for (int i = 0; i < list.Count(); ++i) selected[static_cast<size_t>(i)] = ::SendMessageA(window, LB_GETSEL, i, 0) > 0;
    current = static_cast<int>(::SendMessageA(window, LB_GETCARETINDEX, 0, 0));
  } else {
    current = static_cast<int>(::SendMessageA(window, LB_GETCURSEL, 0, 0));
    if (current >= 0 && current < list.Count()) selected[static_cast<size_t>(current)] = true;
  }
  list.SelectionChangedBySystem(selected, current);
}

bool Win32NativeControls::ParentMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  auto it = m_natives.find(reinterpret_cast<HWND>(lParam));
  if (it == m_natives.end()) return false;
  HWND window = it->first;
  Control& control = *it->second.control;
  if (msg == WM_COMMAND) {
    const WORD code = HIWORD(wParam);
    if (auto* edit = dynamic_cast<Edit*>(&control); edit && code == EN_CHANGE) {
      edit->TextChangedBySystem(WindowText(window, CodePageOf(control.GetFont())));
    } else if (control.Native() == NativeKind::RadioButton && code == BN_CLICKED) {
      control.Click();
    } else if (auto* list = dynamic_cast<ListBox*>(&control); list && code == LBN_SELCHANGE) {
      ListSelectionChanged(*list, window);
      control.Click();
    }
    result = 0;
    return true;
  }
  if (msg == WM_CTLCOLORSTATIC && control.Native() == NativeKind::RadioButton) {
    HDC dc = reinterpret_cast<HDC>(wParam);
    ::SetTextColor(dc, static_cast<COLORREF>(m_callbacks.resolve(static_cast<Color>(control.GetFont().color)) & 0xFFFFFF));
    ::SetBkMode(dc, TRANSPARENT);
    Native& native = it->second;
    if (!native.brush)
      native.brush.Reset(::CreateSolidBrush(static_cast<COLORREF>(m_callbacks.background(control) & 0xFFFFFF)));
    result = reinterpret_cast<LRESULT>(native.brush.Get());
    return true;
  }
  return false;
}

LRESULT CALLBACK Win32NativeControls::SubclassProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                   DWORD_PTR data) {
  auto* self = reinterpret_cast<Win32NativeControls*>(data);
  auto it = self->m_natives.find(window);
  if (it == self->m_natives.end()) return ::DefSubclassProc(window, msg, wParam, lParam);
  Control& control = *it->second.control;
  switch (msg) {
    case WM_SETFOCUS:
      self->m_callbacks.focusGained(control);
      break;
    case WM_KILLFOCUS:
      self->m_callbacks.focusLost(control, reinterpret_cast<HWND>(wParam));
      break;
    case WM_GETDLGCODE:
      // The form runs no dialog manager: the control sees Tab itself and passes it on.
      return ::DefSubclassProc(window, msg, wParam, lParam) | DLGC_WANTTAB;
    case WM_KEYDOWN:
      if (wParam == VK_TAB) {
        self->m_callbacks.tab((::GetKeyState(VK_SHIFT) & 0x8000) == 0);
        return 0;
      }
      break;
    case WM_CHAR:
      if (wParam == '\t') return 0;  // no beep for the Tab that moved the focus
      break;
    default:
      break;
  }
  return ::DefSubclassProc(window, msg, wParam, lParam);
}

}  // namespace pontiro
