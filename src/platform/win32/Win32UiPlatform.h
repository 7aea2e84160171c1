#pragma once
// The windowing port on the real API: a hidden application window (class "TApplication") that
// owns the forms, carries the timers and runs work posted from other threads; form window
// classes; popup menus; the message loops.
#include <atomic>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "platform/win32/UniqueHandle.h"
#include "ui/UiPlatform.h"

namespace pontiro {

class Win32UiPlatform final : public UiPlatform {
 public:
  // Call on the thread that will run the message loop; that thread becomes the UI thread.
  Win32UiPlatform(HINSTANCE instance, std::string applicationTitle);
  ~Win32UiPlatform() override;
  Win32UiPlatform(const Win32UiPlatform&) = delete;
  Win32UiPlatform& operator=(const Win32UiPlatform&) = delete;

  HINSTANCE Instance() const { return m_instance; }
  HWND ApplicationWindow() const { return m_applicationWindow.Get(); }
  // Registers a window class once per name; later calls with the same name do nothing.
  void RegisterWindowClass(const std::string& className, WNDPROC procedure);

  // Runs code that handles a message; an error must not unwind into the system's dispatcher,
  // so it is shown to the user, titled with the application title, as the form toolkit does.
  template <typename Work>
  void Guarded(Work&& work) noexcept {
    try {
      work();
    } catch (const std::exception& error) {
      ShowError(error.what());
    } catch (...) {
      ShowError("Unknown error");
    }
  }
  void ShowError(const char* text) noexcept;

  std::unique_ptr<NativeWindow> CreateFormWindow(const WindowSpec& spec, WindowProcedure& procedure) override;
  std::unique_ptr<NativeTimer> CreateTimer(std::function<void()> onTick) override;
  intptr_t SendMessage(WindowHandle window, uint32_t msg, uintptr_t wParam, intptr_t lParam) override;
  std::optional<intptr_t> SendMessageTimeout(WindowHandle window, uint32_t msg, uintptr_t wParam, intptr_t lParam,
                                             std::chrono::milliseconds limit) override;
  WindowOwner OwnerOfWindow(WindowHandle window) const override;
  WindowHandle FindTopLevelWindow(const std::string& className, const std::string& title) const override;
  void SetForegroundWindow(WindowHandle window) override;
  Point CursorPos() const override;
  uint32_t RegisterWindowMessage(const std::string& name) override;
  int TrackPopupMenu(const std::vector<MenuEntry>& items, Point at, WindowHandle owner) override;
  Rect ScreenBounds() const override;
  void HideApplicationWindow() override;
  void RunMessageLoop() override;
  void RunModalLoop(WindowHandle modal, const std::function<bool()>& done) override;
  void Quit() override;
  void Post(std::function<void()> work) override;
  bool IsUiThread() const override;

 private:
  friend class Win32Timer;

  static LRESULT CALLBACK ApplicationProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT HandleApplicationMessage(UINT msg, WPARAM wParam, LPARAM lParam);
  void QuitOnUiThread();
  void RunPosted();
  void Tick(UINT_PTR id);
  // One message through the loop; false when WM_QUIT came (it is posted again for outer loops).
  bool PumpOne();

  HINSTANCE m_instance;
  std::string m_title;
  DWORD m_uiThread;
  std::set<std::string> m_registeredClasses;
  WindowGuard m_applicationWindow;
  std::map<UINT_PTR, std::function<void()>> m_timers;
  UINT_PTR m_nextTimerId = 1;
  std::mutex m_postedMutex;
  std::deque<std::function<void()>> m_posted;
  std::atomic<bool> m_quitRequested{false};
  // Loads the common controls while the user is in the first popup menu (see TrackPopupMenu).
  std::jthread m_commonControlsLoader;
};

}  // namespace pontiro
