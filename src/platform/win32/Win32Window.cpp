/*
 * Creates a form's top-level window, owned by the platform's application window, and routes its
 * messages to the form's WindowProcedure. The constructor passes this as the creation parameter.
 * WindowProc stores it in the window's user data at WM_NCCREATE, reads it back for every later
 * message, and clears it at WM_NCDESTROY. While no procedure is set, messages get the default
 * handling. Errors thrown by the form's handler are caught by the platform's Guarded, so they
 * never unwind into the system's dispatcher.
 */
#include "platform/win32/Win32Window.h"

#include <algorithm>
#include <stdexcept>

#include "platform/win32/Win32UiPlatform.h"

namespace pontiro {

Win32Window::Win32Window(Win32UiPlatform& platform, const WindowSpec& spec, WindowProcedure& procedure)
    : m_platform(platform), m_activatedWhenShown(spec.activatedWhenShown) {
  // Registration is skipped for a class name that is already registered, so many windows of one
  // class share a single registration.
  platform.RegisterWindowClass(spec.className, &Win32Window::WindowProc);
  // Borderless forms get no system menu: the system's close command then has nothing to act on.
  const DWORD style = WS_POPUP | WS_CLIPCHILDREN | (spec.borderless ? 0 : WS_CAPTION | WS_SYSMENU);
  // Messages sent during creation, such as WM_NCCREATE and WM_CREATE, reach WindowProc before
  // m_procedure is set, so they get default handling.
  HWND window = ::CreateWindowExA(0, spec.className.c_str(), spec.caption.c_str(), style, spec.bounds.left,
                                  spec.bounds.top, spec.bounds.Width(), spec.bounds.Height(),
                                  platform.ApplicationWindow(), nullptr, platform.Instance(), this);
  if (!window) throw std::runtime_error("Error creating window");
  m_window.Reset(window);
  m_procedure = &procedure;
}

Win32Window::~Win32Window() {
  // Cleared before the members are destroyed. The window's destruction messages then go to the
  // default handling instead of to a form that may already be gone.
  m_procedure = nullptr;
}

void Win32Window::SetCaption(const std::string& caption) { ::SetWindowTextA(m_window.Get(), caption.c_str()); }

void Win32Window::SetBounds(const Rect& bounds) {
  ::SetWindowPos(m_window.Get(), nullptr, bounds.left, bounds.top, bounds.Width(), bounds.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::SetVisible(bool visible) {
  ::ShowWindow(m_window.Get(), !visible ? SW_HIDE : m_activatedWhenShown ? SW_SHOW : SW_SHOWNA);
}

void Win32Window::SetFont(const Font& font) {
  LOGFONTA record{};
  record.lfHeight = font.height;
  record.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  record.lfCharSet = font.charset;  // load-bearing: Japanese captions need the Shift-JIS set
  record.lfOutPrecision = OUT_DEFAULT_PRECIS;
  record.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  record.lfQuality = DEFAULT_QUALITY;
  record.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  // The face name is cut to leave the zero-filled last byte as its terminator. A 40-character name
  // keeps its first 31.
  const size_t length = std::min(font.name.size(), sizeof record.lfFaceName - 1);
  std::copy_n(font.name.begin(), length, record.lfFaceName);
  FontHandle created(::CreateFontIndirectA(&record));
  // If the font cannot be created, the window keeps its current font and m_font is unchanged.
  if (!created) return;
  // The window takes the new font before the old one is deleted.
  ::SendMessageA(m_window.Get(), WM_SETFONT, reinterpret_cast<WPARAM>(created.Get()), FALSE);
  m_font = std::move(created);
}

// Invalidates the window and all its children and paints them at once, instead of waiting for a
// queued WM_PAINT.
void Win32Window::Repaint() {
  ::RedrawWindow(m_window.Get(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void Win32Window::DefaultHandling(Message& message) {
  // The result is stored in the message, and WindowProc returns it to the system.
  message.result = ::DefWindowProcA(m_window.Get(), message.msg, message.wParam, message.lParam);
}

LRESULT CALLBACK Win32Window::WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<Win32Window*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
  // Clearing the user data at the last message means nothing after it can reach this object.
  if (msg == WM_NCDESTROY) ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
  if (!self || !self->m_procedure) return ::DefWindowProcA(window, msg, wParam, lParam);
  Message message{msg, wParam, lParam, 0};
  // If the handler throws, Guarded shows the error. The message then returns whatever result was
  // set, 0 if none was.
  self->m_platform.Guarded([&] { self->m_procedure->HandleMessage(message); });
  return message.result;
}

}  // namespace pontiro
