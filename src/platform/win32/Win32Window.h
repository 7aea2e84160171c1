#pragma once
// A form's top-level window: a window of the form's own registered class, owned by the hidden
// application window (so it has no taskbar button of its own), whose window procedure hands
// every message to the form.
#include "platform/win32/UniqueHandle.h"
#include "ui/UiPlatform.h"

namespace pontiro {

class Win32UiPlatform;

class Win32Window final : public NativeWindow {
 public:
  Win32Window(Win32UiPlatform& platform, const WindowSpec& spec, WindowProcedure& procedure);
  ~Win32Window() override;

  HWND Hwnd() const { return m_window.Get(); }
  // The font last set, for controls that draw text in the form's font; null before that.
  HFONT Hfont() const { return m_font.Get(); }

  WindowHandle Handle() const override { return reinterpret_cast<WindowHandle>(m_window.Get()); }
  void SetCaption(const std::string& caption) override;
  void SetBounds(const Rect& bounds) override;
  void SetVisible(bool visible) override;
  void SetFont(const Font& font) override;
  void Repaint() override;
  void DefaultHandling(Message& message) override;

  // The window procedure of every form class.
  static LRESULT CALLBACK WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

 private:
  Win32UiPlatform& m_platform;
  // Null while the window is being created or destroyed: the form is then not (or no longer)
  // able to take messages, and the system's default handling gets them.
  WindowProcedure* m_procedure = nullptr;
  bool m_activatedWhenShown = true;
  FontHandle m_font;
  WindowGuard m_window;  // declared last: destroyed first, while the font still exists
};

}  // namespace pontiro
