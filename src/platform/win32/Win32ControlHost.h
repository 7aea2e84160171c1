#pragma once
// Realizes a tree of controls on the real system: the root stands for a form's window, every
// windowed control a child window painted from the control, cut by its window
// region, with the system's focus, capture and input. Graphic controls are painted and
// hit-tested by their window.
#include <functional>
#include <map>
#include <memory>

#include "platform/win32/UniqueHandle.h"
#include "platform/win32/Win32NativeControls.h"
#include "platform/win32/Win32SystemColors.h"
#include "platform/win32/Win32TextPainter.h"
#include "ui/Control.h"
#include "ui/ControlHost.h"

namespace pontiro {

class Win32ControlHost : public ControlHost {
 public:
  // Puts the tree into an existing top-level window (a form's): the host paints its client area
  // and takes its mouse input; every other message keeps going to the window's own procedure.
  // The windowed controls get their windows when the form is first shown, as the tree is then
  // (controls added later get none).
  Win32ControlHost(HINSTANCE instance, Control& root, HWND form);
  ~Win32ControlHost() override;
  Win32ControlHost(const Win32ControlHost&) = delete;
  Win32ControlHost& operator=(const Win32ControlHost&) = delete;

  HWND RootWindow() const { return WindowOf(m_root); }
  int ModalResult() const { return m_modalResult; }

  Control* FocusedControl() const override { return m_focus; }
  void SetFocusedControl(Control* control) override;
  Control* CaptureControl() const override { return m_capture; }
  void SetCaptureControl(Control* control) override;
  void Invalidate(Control& control) override;
  void WindowRegionChanged(Control& control, bool redraw) override;
  void BoundsChanged(Control& control) override;
  void EnabledChanged(Control& control) override;
  void NativeStateChanged(Control& control) override;
  void ControlRemoved(Control& control) override;
  void SetModalResult(int result) override {
    m_modalResult = result;
    if (m_onModalResult) m_onModalResult(result);
  }
  void OnModalResult(std::function<void(int)> handler) { m_onModalResult = std::move(handler); }
  TextPainter& Text() override { return m_text; }
  const SystemColors& Colors() const override { return m_colors; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK FormProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
  static Win32ControlHost* HostOf(HWND window);
  void AttachRoot(HWND window);
  void CreateChildWindows();
  LRESULT Handle(Control& control, HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
  void CreateWindows(Control& control, HWND parent);
  void RepaintTree(Control& control);
  HWND WindowOf(const Control& control) const;
  // The windowed control that paints `control` (itself when windowed).
  Control& WindowedOwner(Control& control) const;
  Point CursorInRoot() const;
  Control* ControlAtCursor() const;
  void Paint(Control& control, HWND window);
  void MouseDown(MouseButton button, bool doubleClick = false);
  // The control and its graphic children as the host paints them.
  Bitmap Picture(Control& control);
  void MakeNativeControls();
  void FocusLost(Control& control, HWND next);
  void TabFrom(bool forward);
  void MouseUp(MouseButton button);

  HINSTANCE m_instance;
  Control& m_root;
  std::map<const Control*, HWND> m_windows;
  std::map<HWND, Control*> m_controls;
  Control* m_focus = nullptr;
  Control* m_capture = nullptr;
  Control* m_pressed = nullptr;
  bool m_changingCapture = false;
  WNDPROC m_formProcedure = nullptr;
  bool m_childrenCreated = false;
  int m_modalResult = 0;
  std::function<void(int)> m_onModalResult;
  Win32TextPainter m_text;
  Win32SystemColors m_colors;
  std::unique_ptr<Win32NativeControls> m_natives;
};

}  // namespace pontiro
