#include "platform/win32/Win32UiPlatform.h"

#include <stdexcept>

#include "platform/win32/Win32Window.h"
#include "platform/win32/Win32WindowOwner.h"

namespace pontiro {

namespace {

constexpr char kApplicationClass[] = "TApplication";
// Private messages of the application window.
constexpr UINT kWmRunPosted = WM_APP + 1;
constexpr UINT kWmQuitRequest = WM_APP + 2;

MenuHandle BuildMenu(const std::vector<MenuEntry>& entries) {
  MenuHandle menu(::CreatePopupMenu());
  if (!menu) throw std::runtime_error("Cannot create menu");
  for (const MenuEntry& entry : entries) {
    const UINT grayed = entry.enabled ? 0 : MF_GRAYED;
    if (entry.caption == "-") {
      ::AppendMenuA(menu.Get(), MF_SEPARATOR, 0, nullptr);
    } else if (!entry.children.empty()) {
      MenuHandle sub = BuildMenu(entry.children);
      // Once appended, the submenu belongs to its parent and is destroyed with it.
      if (::AppendMenuA(menu.Get(), MF_POPUP | MF_STRING | grayed, reinterpret_cast<UINT_PTR>(sub.Get()),
                        entry.caption.c_str()))
        sub.Release();
    } else {
      ::AppendMenuA(menu.Get(), MF_STRING | grayed, static_cast<UINT_PTR>(entry.command), entry.caption.c_str());
    }
  }
  return menu;
}

struct DisabledWindows {
  HWND keep;
  HWND application;
  std::vector<HWND> windows;
};

BOOL CALLBACK DisableOne(HWND window, LPARAM param) {
  auto* state = reinterpret_cast<DisabledWindows*>(param);
  if (window != state->keep && window != state->application && ::IsWindowVisible(window) &&
      ::IsWindowEnabled(window)) {
    ::EnableWindow(window, FALSE);
    state->windows.push_back(window);
  }
  return TRUE;
}

}  // namespace

// A timer of the application window, identified by its own id there.
class Win32Timer final : public NativeTimer {
 public:
  Win32Timer(Win32UiPlatform& platform, std::function<void()> onTick) : m_platform(platform), m_id(platform.m_nextTimerId++) {
    platform.m_timers.emplace(m_id, std::move(onTick));
  }
  ~Win32Timer() override {
    ::KillTimer(m_platform.ApplicationWindow(), m_id);
    m_platform.m_timers.erase(m_id);
  }
  void Set(bool enabled, unsigned intervalMs) override {
    // SetTimer on a running id restarts it with the new interval, as a changed timer should.
    if (enabled && intervalMs > 0)
      ::SetTimer(m_platform.ApplicationWindow(), m_id, intervalMs, nullptr);
    else
      ::KillTimer(m_platform.ApplicationWindow(), m_id);
  }

 private:
  Win32UiPlatform& m_platform;
  UINT_PTR m_id;
};

Win32UiPlatform::Win32UiPlatform(HINSTANCE instance, std::string applicationTitle)
    : m_instance(instance), m_title(std::move(applicationTitle)), m_uiThread(::GetCurrentThreadId()) {
  RegisterWindowClass(kApplicationClass, &Win32UiPlatform::ApplicationProc);
  // The application window is never shown: it only owns the forms and carries the timers and
  // posted work. Its caption is the application title, as other programs expect to find it.
  const int x = ::GetSystemMetrics(SM_CXSCREEN) / 2, y = ::GetSystemMetrics(SM_CYSCREEN) / 2;
  HWND window = ::CreateWindowExA(0, kApplicationClass, m_title.c_str(),
                                  WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, x, y, 0, 0,
                                  nullptr, nullptr, instance, this);
  if (!window) throw std::runtime_error("Error creating window");
  m_applicationWindow.Reset(window);
}

Win32UiPlatform::~Win32UiPlatform() {
  m_applicationWindow.Reset();
  for (const std::string& name : m_registeredClasses) ::UnregisterClassA(name.c_str(), m_instance);
}

void Win32UiPlatform::RegisterWindowClass(const std::string& className, WNDPROC procedure) {
  if (m_registeredClasses.count(className)) return;
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = m_instance;
  windowClass.hCursor = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = className.c_str();
  if (!::RegisterClassExA(&windowClass)) throw std::runtime_error("Cannot register window class " + className);
  m_registeredClasses.insert(className);
}

void Win32UiPlatform::ShowError(const char* text) noexcept {
  ::MessageBoxA(nullptr, text, m_title.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

std::unique_ptr<NativeWindow> Win32UiPlatform::CreateFormWindow(const WindowSpec& spec, WindowProcedure& procedure) {
  return std::make_unique<Win32Window>(*this, spec, procedure);
}

std::unique_ptr<NativeTimer> Win32UiPlatform::CreateTimer(std::function<void()> onTick) {
  return std::make_unique<Win32Timer>(*this, std::move(onTick));
}

intptr_t Win32UiPlatform::SendMessage(WindowHandle window, uint32_t msg, uintptr_t wParam, intptr_t lParam) {
  return ::SendMessageA(reinterpret_cast<HWND>(window), msg, wParam, lParam);
}

std::optional<intptr_t> Win32UiPlatform::SendMessageTimeout(WindowHandle window, uint32_t msg, uintptr_t wParam,
                                                            intptr_t lParam, std::chrono::milliseconds limit) {
  // Called on a thread that owns no windows, so there is nothing for it to handle meanwhile
  // (SMTO_BLOCK); a receiver that stops reading its messages ends the wait early.
  DWORD_PTR result = 0;
  if (!::SendMessageTimeoutA(reinterpret_cast<HWND>(window), msg, wParam, lParam, SMTO_BLOCK | SMTO_ABORTIFHUNG,
                             static_cast<UINT>(limit.count()), &result))
    return std::nullopt;
  return static_cast<intptr_t>(result);
}

WindowOwner Win32UiPlatform::OwnerOfWindow(WindowHandle window) const {
  return QueryWindowOwner(reinterpret_cast<HWND>(window));
}

WindowHandle Win32UiPlatform::FindTopLevelWindow(const std::string& className, const std::string& title) const {
  // FindWindowEx compares titles without regard to case; both must match to the letter.
  HWND window = nullptr;
  while ((window = ::FindWindowExA(nullptr, window, className.c_str(), title.c_str())) != nullptr) {
    std::string foundClass(256, '\0');
    foundClass.resize(static_cast<size_t>(::GetClassNameA(window, foundClass.data(), 256)));
    std::string foundTitle(static_cast<size_t>(::GetWindowTextLengthA(window)) + 1, '\0');
    foundTitle.resize(static_cast<size_t>(::GetWindowTextA(window, foundTitle.data(), static_cast<int>(foundTitle.size()))));
    if (foundClass == className && foundTitle == title) return reinterpret_cast<WindowHandle>(window);
  }
  return 0;
}

void Win32UiPlatform::SetForegroundWindow(WindowHandle window) { ::SetForegroundWindow(reinterpret_cast<HWND>(window)); }

Point Win32UiPlatform::CursorPos() const {
  POINT point{};
  if (!::GetCursorPos(&point)) return {};
  return {point.x, point.y};
}

uint32_t Win32UiPlatform::RegisterWindowMessage(const std::string& name) { return ::RegisterWindowMessageA(name.c_str()); }

int Win32UiPlatform::TrackPopupMenu(const std::vector<MenuEntry>& items, Point at, WindowHandle owner) {
  HWND ownerWindow = owner ? reinterpret_cast<HWND>(owner) : m_applicationWindow.Get();
  MenuHandle menu = BuildMenu(items);
  // Every dialog opens from the tray menu, and the first one shown needs the common controls,
  // which the program does not load at start. While the user picks an entry, another thread
  // loads them (for the life of the process), so the dialog does not wait for them.
  if (!m_commonControlsLoader.joinable()) m_commonControlsLoader = std::jthread([] { ::LoadLibraryW(L"comctl32.dll"); });
  // The usual notification-area rule: without the foreground the menu would not close when the
  // user clicks elsewhere, and without the message after it a second menu would close at once.
  ::SetForegroundWindow(ownerWindow);
  const int command = ::TrackPopupMenu(menu.Get(), TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, 0,
                                       ownerWindow, nullptr);
  ::PostMessageA(ownerWindow, WM_NULL, 0, 0);
  return command;
}

Rect Win32UiPlatform::ScreenBounds() const {
  return {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
}

void Win32UiPlatform::HideApplicationWindow() { ::ShowWindow(m_applicationWindow.Get(), SW_HIDE); }

bool Win32UiPlatform::PumpOne() {
  MSG msg{};
  const BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
  if (got == 0) {
    ::PostQuitMessage(static_cast<int>(msg.wParam));
    return false;
  }
  if (got < 0) return false;
  ::TranslateMessage(&msg);
  ::DispatchMessageA(&msg);
  return true;
}

void Win32UiPlatform::RunMessageLoop() {
  while (!m_quitRequested && PumpOne()) {
  }
}

void Win32UiPlatform::RunModalLoop(WindowHandle modal, const std::function<bool()>& done) {
  DisabledWindows disabled{reinterpret_cast<HWND>(modal), m_applicationWindow.Get(), {}};
  ::EnumThreadWindows(m_uiThread, &DisableOne, reinterpret_cast<LPARAM>(&disabled));
  while (!m_quitRequested && !done() && PumpOne()) {
  }
  for (HWND window : disabled.windows)
    if (::IsWindow(window)) ::EnableWindow(window, TRUE);
}

void Win32UiPlatform::Quit() {
  m_quitRequested = true;
  if (IsUiThread())
    QuitOnUiThread();
  else
    ::PostMessageA(m_applicationWindow.Get(), kWmQuitRequest, 0, 0);
}

void Win32UiPlatform::QuitOnUiThread() {
  // A menu open at this moment has its own loop, which would hold the program until the user
  // closes it (and Wine's drops the quit message on the way): it is closed first.
  ::EndMenu();
  ::PostQuitMessage(0);
}

void Win32UiPlatform::Post(std::function<void()> work) {
  {
    std::lock_guard lock(m_postedMutex);
    m_posted.push_back(std::move(work));
  }
  ::PostMessageA(m_applicationWindow.Get(), kWmRunPosted, 0, 0);
}

bool Win32UiPlatform::IsUiThread() const { return ::GetCurrentThreadId() == m_uiThread; }

void Win32UiPlatform::RunPosted() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(m_postedMutex);
    batch.swap(m_posted);
  }
  for (auto& work : batch) Guarded(work);
}

void Win32UiPlatform::Tick(UINT_PTR id) {
  const auto timer = m_timers.find(id);
  if (timer == m_timers.end()) return;
  // A copy: the handler may free its own timer.
  const std::function<void()> onTick = timer->second;
  Guarded(onTick);
}

LRESULT Win32UiPlatform::HandleApplicationMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case kWmRunPosted:
      RunPosted();
      return 0;
    case kWmQuitRequest:
      QuitOnUiThread();
      return 0;
    case WM_TIMER:
      Tick(wParam);
      return 0;
    case WM_CLOSE:
      // The application window is never closed by itself: the main form decides when to end.
      return 0;
    default:
      return ::DefWindowProcA(m_applicationWindow.Get(), msg, wParam, lParam);
  }
}

LRESULT CALLBACK Win32UiPlatform::ApplicationProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<Win32UiPlatform*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
  if (msg == WM_NCDESTROY) ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
  if (!self || self->m_applicationWindow.Get() != window) return ::DefWindowProcA(window, msg, wParam, lParam);
  return self->HandleApplicationMessage(msg, wParam, lParam);
}

}  // namespace pontiro
