#pragma once
// Holds a tree of controls in memory as a window would: focus, capture, a simulated mouse and
// keyboard with the system's rules, repaint counts, and a rendering of the whole tree.
#include <cstdint>
#include <functional>
#include <map>

#include "platform/headless/HeadlessSystemColors.h"
#include "platform/headless/HeadlessTextPainter.h"
#include "ui/Bitmap.h"
#include "ui/Control.h"
#include "ui/ControlHost.h"

namespace pontiro {

class HeadlessControlHost : public ControlHost {
 public:
  explicit HeadlessControlHost(Control& root);
  ~HeadlessControlHost() override;

  Control* FocusedControl() const override { return m_focus; }
  void SetFocusedControl(Control* control) override;
  Control* CaptureControl() const override { return m_capture; }
  void SetCaptureControl(Control* control) override;
  void Invalidate(Control& control) override { ++m_invalidations[&control]; }
  void WindowRegionChanged(Control& control, bool redraw) override;
  void BoundsChanged(Control&) override {}
  void EnabledChanged(Control&) override {}
  void ControlRemoved(Control& control) override;
  void SetModalResult(int result) override {
    m_modalResult = result;
    if (m_onModalResult) m_onModalResult(result);
  }
  void OnModalResult(std::function<void(int)> handler) { m_onModalResult = std::move(handler); }
  TextPainter& Text() override { return m_text; }
  const SystemColors& Colors() const override { return m_colors; }

  // The mouse, in the root's coordinates. A press gives the control under the pointer the
  // capture; while a control holds the capture it gets every mouse event. A click is reported
  // when the left button comes up over the control it went down on; the capture is then
  // released unless the control keeps it for hover tracking.
  void MouseMove(int x, int y);
  void MouseDown(int x, int y, MouseButton button = MouseButton::Left);
  void MouseUp(int x, int y, MouseButton button = MouseButton::Left);
  // The keyboard goes to the focused control. PressKey sends down, the character (Space,
  // Enter, Backspace, printable keys) and up. Tab that the focused control leaves alone moves
  // the focus in tab order, backwards while Shift is down. Type presses each character's key;
  // a byte above ASCII (an ANSI letter, or half of a double-byte one) arrives as a character
  // alone, as an input method hands it to an ANSI window.
  void KeyDown(int key);
  void KeyPress(char key);
  void KeyUp(int key);
  void PressKey(int key);
  // Time passes for the double-click rule: a second left press on the same control within
  // kDoubleClickTime of the first, no more than half the double-click box away, is a double click.
  static constexpr int kDoubleClickTime = 500;
  static constexpr int kDoubleClickBox = 4;
  void Elapse(int milliseconds) { m_now += milliseconds; }
  void Type(const std::string& text);
  // Another window takes the mouse capture.
  void StealCapture() { SetCaptureControl(nullptr); }

  // The enabled, visible control under a point, honouring window regions; none over nothing.
  Control* ControlAt(int x, int y) const;
  // The pointer's shape over a point, as the control under it asks.
  Cursor CursorAt(int x, int y) const;
  int ModalResult() const { return m_modalResult; }
  int Invalidations(Control& control) const;
  int RegionChanges() const { return m_regionChanges; }
  HeadlessTextPainter& TextCalls() { return m_text; }

  // Paints the tree as the screen would show it: background, graphic controls, then windowed
  // ones clipped to their window regions; outside the root's region stays `outside`.
  Bitmap Render(uint32_t outside = 0xFF000000u) const;

 private:
  void Deliver(Control& target, int x, int y, const std::function<void(Control&, int, int)>& call);
  void PaintInto(Control& control, Bitmap& parentBitmap, Point at) const;

  Control& m_root;
  Control* m_focus = nullptr;
  Control* m_capture = nullptr;
  Control* m_pressed = nullptr;
  // The last plain left press, for the double-click rule.
  struct Press {
    Control* control = nullptr;
    int64_t time = 0;
    int x = 0, y = 0;
  } m_lastPress;
  int64_t m_now = 0;
  bool m_shift = false;
  int m_modalResult = 0;
  std::function<void(int)> m_onModalResult;
  int m_regionChanges = 0;
  std::map<Control*, int> m_invalidations;
  HeadlessTextPainter m_text;
  HeadlessSystemColors m_colors;
};

}  // namespace pontiro
