#pragma once
// The system's own controls inside a skinned form: an edit box becomes an "EDIT" window, a radio
// button a "BUTTON" window, a list box a "LISTBOX" window, a progress bar the common controls'
// progress bar. Their changes come back to the portable controls (typed text, clicks),
// their focus is tracked, Tab moves on in our tab order, and a radio button's caption is drawn
// in its font's colour on the colour of the art beneath it.
#include <functional>
#include <map>

#include "platform/win32/GdiGuards.h"
#include "ui/Control.h"

namespace pontiro {

class ListBox;

class Win32NativeControls {
 public:
  struct Callbacks {
    std::function<void(Control&)> focusGained;
    std::function<void(Control&, HWND next)> focusLost;
    std::function<void(bool forward)> tab;
    // The colour of what the host paints beneath the control.
    std::function<Color(Control&)> background;
    std::function<Color(Color)> resolve;
  };

  Win32NativeControls(HINSTANCE instance, Callbacks callbacks);
  ~Win32NativeControls();
  Win32NativeControls(const Win32NativeControls&) = delete;
  Win32NativeControls& operator=(const Win32NativeControls&) = delete;

  // The system's control for a control that asks for one; null for the others.
  HWND Create(Control& control, HWND parent, DWORD style);
  // The window no longer reports to its control; its owner destroys it.
  void Forget(HWND window);
  // The portable control's text, check state or font changed.
  void StateChanged(Control& control, HWND window);
  // WM_COMMAND and WM_CTLCOLORSTATIC reaching the parent of a native control; false when the
  // message does not come from one.
  bool ParentMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);

 private:
  static LRESULT CALLBACK SubclassProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR data);
  void ApplyFont(Control& control, HWND window);
  void FillList(const ListBox& list, HWND window, UINT codePage);
  void ListSelectionChanged(ListBox& list, HWND window);

  struct Native {
    Control* control = nullptr;
    GdiObjectGuard font;
    GdiObjectGuard brush;
    WPARAM passwordChar = 0;  // an edit box's password character, as the system chose it
  };

  HINSTANCE m_instance;
  Callbacks m_callbacks;
  std::map<HWND, Native> m_natives;
};

}  // namespace pontiro
