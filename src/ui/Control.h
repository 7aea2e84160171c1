#pragma once
// A control of a form: bounds, visibility, enable state, tab stop, text, font, children, and the
// input handlers the platform calls. Windowed controls take the focus and can carry a window
// region; graphic controls (labels, images) are painted and hit-tested by their parent.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/Canvas.h"
#include "ui/ControlHost.h"
#include "ui/Font.h"
#include "ui/Geometry.h"
#include "ui/Region.h"

namespace pontiro {

enum class MouseButton { Left, Right, Middle };
// The pointer's shape over a control.
enum class Cursor { Default, HandPoint };
// Which of the system's own controls stands for a control on Windows; None: we paint it.
enum class NativeKind { None, Edit, Memo, RadioButton, ListBox, ProgressBar };

inline constexpr int kKeyBack = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyShift = 16;

class Control {
 public:
  explicit Control(Control* parent);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Control* Parent() const { return m_parent; }
  // Moves a graphic control, with its descendants, under another parent (last in its tab
  // order); the window it leaves forgets it as focus, capture or press target and shows what
  // lay beneath it. A windowed control stays where its window was made.
  virtual void SetParent(Control* parent);
  const std::vector<Control*>& Children() const { return m_children; }
  // Whether `other` is this control or one of its descendants.
  bool Contains(const Control* other) const;
  // The tree's root holds the host; every control reaches it through its root.
  // Attaching tells every control of the tree through HostAttached.
  void AttachHost(ControlHost* host);
  ControlHost* Host() const;

  int Left() const { return m_bounds.left; }
  int Top() const { return m_bounds.top; }
  int Width() const { return m_bounds.Width(); }
  int Height() const { return m_bounds.Height(); }
  Rect BoundsRect() const { return m_bounds; }
  // The control's top-left corner in the root's coordinates.
  Point Origin() const;
  // Asks CanResize, then moves and sizes the control and calls Resized when the size changed.
  virtual void SetBounds(int left, int top, int width, int height);
  virtual bool CanResize(int& width, int& height);
  virtual void Resized() {}

  bool Visible() const { return m_visible; }
  virtual void SetVisible(bool visible);
  bool Enabled() const { return m_enabled; }
  virtual void SetEnabled(bool enabled);
  bool TabStop() const { return m_tabStop; }
  void SetTabStop(bool tabStop) { m_tabStop = tabStop; }
  // The place in its parent's tab order; controls made later come later until told otherwise.
  int TabOrder() const { return m_tabOrder; }
  void SetTabOrder(int order) { m_tabOrder = order; }
  virtual bool IsWindowed() const { return true; }
  // A pointer-transparent control never receives pointer input: the pointer acts on whatever
  // lies below it (its parent, for a picture laid over a control).
  bool PointerTransparent() const { return m_pointerTransparent; }
  void SetPointerTransparent(bool transparent) { m_pointerTransparent = transparent; }
  virtual NativeKind Native() const { return NativeKind::None; }
  Cursor GetCursor() const { return m_cursor; }
  void SetCursor(Cursor cursor) { m_cursor = cursor; }

  const std::string& Text() const { return m_text; }
  virtual void SetText(const std::string& text);
  const Font& GetFont() const { return m_font; }
  virtual void SetFont(const Font& font);

  bool Focused() const;
  bool CanFocus() const;
  void SetFocus();
  bool MouseCapture() const;
  void SetMouseCapture(bool capture);

  // The window region, in the control's coordinates; none means the whole rectangle.
  void SetWindowRegion(std::optional<Region> region, bool redraw);
  const std::optional<Region>& WindowRegion() const { return m_windowRegion; }

  // Input, as the platform delivers it (coordinates relative to the control).
  virtual void MouseDown(MouseButton button, int x, int y);
  virtual void MouseMove(int x, int y);
  virtual void MouseUp(MouseButton button, int x, int y);
  virtual void KeyDown(int& key);
  virtual void KeyUp(int& key);
  virtual void KeyPress(char& key);
  virtual void DoEnter();
  virtual void DoExit();
  virtual void CaptureLost() {}
  // The tree came into a window: what needed the host (system colours, text) can be settled now.
  virtual void HostAttached() {}
  virtual void Click();
  // A second left press soon after the first and near it, on a control that asks for double
  // clicks; the press itself follows as a MouseDown, and its release is no click.
  virtual void DblClick();
  // Controls that do not ask for double clicks get a quick second press as a plain press.
  virtual bool WantsDoubleClicks() const { return false; }
  // Whether the control keeps the capture after the left button comes up (controls that track
  // the pointer's hover keep it and release it themselves).
  virtual bool KeepsCaptureAfterPress() const { return false; }

  // Painting: the platform asks the control to draw itself at (0, 0) of the canvas.
  virtual void Paint(Canvas& canvas) { (void)canvas; }
  virtual void Repaint();
  // The platform's request to erase the background; true when the control erased it itself or
  // wants it left alone, false to let the platform fill it.
  virtual bool EraseBackground() { return false; }

  std::function<void(Control&)> OnClick, OnDblClick, OnEnter, OnExit;
  std::function<void(Control&, MouseButton, int, int)> OnMouseDown, OnMouseUp;
  std::function<void(Control&, int, int)> OnMouseMove;
  std::function<void(Control&, int&)> OnKeyDown, OnKeyUp;
  std::function<void(Control&, char&)> OnKeyPress;
  std::function<bool(Control&, int&, int&)> OnCanResize;

 private:
  Control* m_parent;
  std::vector<Control*> m_children;
  ControlHost* m_host = nullptr;
  Rect m_bounds;
  bool m_visible = true;
  bool m_enabled = true;
  bool m_tabStop = false;
  bool m_pointerTransparent = false;
  int m_tabOrder = 0;
  Cursor m_cursor = Cursor::Default;
  std::string m_text;
  Font m_font;
  std::optional<Region> m_windowRegion;
};

// The control that Tab (or Shift+Tab) moves the focus to from `current`: the next focusable
// tab stop in tab order, parents before their children, wrapping around; null when none.
Control* NextTabControl(Control& root, Control* current, bool forward);

}  // namespace pontiro
