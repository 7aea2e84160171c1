/*
 * Keeps a tree of controls in which each parent lists its children and only the root holds the
 * host, so every control reaches the window by walking up to the root. Changes to bounds,
 * visibility, enable state, text, region and capture are passed to that host; without a host only
 * the fields change. Input methods forward to the On* callbacks, and NextTabControl walks the tree
 * in tab order to pick the next focus.
 */
#include "ui/Control.h"

#include <algorithm>

#include "ui/Assertion.h"

namespace pontiro {

// The new control goes last in its parent's tab order and copies the parent's font once; later
// font changes of the parent do not reach it.
Control::Control(Control* parent) : m_parent(parent) {
  if (m_parent) {
    m_tabOrder = static_cast<int>(m_parent->m_children.size());
    m_parent->m_children.push_back(this);
    m_font = m_parent->m_font;
  }
}

Control::~Control() {
  // The host is told before the control leaves its parent, while Host() can still reach the window
  // through the root. Children are left without a parent.
  if (ControlHost* host = Host()) host->ControlRemoved(*this);
  for (Control* child : m_children) child->m_parent = nullptr;
  if (m_parent) std::erase(m_parent->m_children, this);
}

void Control::SetParent(Control* parent) {
  KV_ASSERT(!IsWindowed());
  if (parent == m_parent) return;
  // The old host hears about the control while it still hangs under its old parent; the new host
  // is told only after the move.
  if (ControlHost* host = Host()) {
    host->ControlRemoved(*this);
    host->BoundsChanged(*this);  // the old place is drawn again without it
  }
  if (m_parent) std::erase(m_parent->m_children, this);
  m_parent = parent;
  if (m_parent) {
    m_tabOrder = static_cast<int>(m_parent->m_children.size());
    m_parent->m_children.push_back(this);
  }
  if (ControlHost* host = Host()) host->BoundsChanged(*this);
}

bool Control::Contains(const Control* other) const {
  for (const Control* c = other; c; c = c->m_parent) {
    if (c == this) return true;
  }
  return false;
}

// Every control of the tree hears HostAttached, parents before their children, by walking with a
// stack; a null host is stored without telling anyone.
void Control::AttachHost(ControlHost* host) {
  m_host = host;
  if (!host) return;
  std::vector<Control*> pending{this};
  while (!pending.empty()) {
    Control* control = pending.back();
    pending.pop_back();
    control->HostAttached();
    pending.insert(pending.end(), control->m_children.begin(), control->m_children.end());
  }
}

ControlHost* Control::Host() const {
  const Control* c = this;
  while (c->m_parent) c = c->m_parent;
  return c->m_host;
}

// The root stands for the client area, so its own bounds are not added. Example: a button at (5,5)
// in a panel at (10,20) under the root gives (15,25).
Point Control::Origin() const {
  Point p{m_bounds.left, m_bounds.top};
  if (!m_parent) return {0, 0};
  for (const Control* c = m_parent; c->m_parent; c = c->m_parent) {
    p.x += c->m_bounds.left;
    p.y += c->m_bounds.top;
  }
  return p;
}

void Control::SetBounds(int left, int top, int width, int height) {
  // OnCanResize may change the size it is given; when it refuses, the control still moves but
  // keeps its size.
  if (!CanResize(width, height)) {
    width = Width();
    height = Height();
  }
  const Rect bounds{left, top, left + width, top + height};
  if (bounds == m_bounds) return;
  const bool resized = bounds.Width() != Width() || bounds.Height() != Height();
  m_bounds = bounds;
  // The host is told before Resized runs, and Resized runs only when the size changed, not the
  // position.
  if (ControlHost* host = Host()) host->BoundsChanged(*this);
  if (resized) Resized();
}

bool Control::CanResize(int& width, int& height) { return OnCanResize ? OnCanResize(*this, width, height) : true; }

void Control::SetVisible(bool visible) {
  if (visible == m_visible) return;
  m_visible = visible;
  if (ControlHost* host = Host()) host->BoundsChanged(*this);
}

void Control::SetEnabled(bool enabled) {
  if (enabled == m_enabled) return;
  m_enabled = enabled;
  if (ControlHost* host = Host()) host->EnabledChanged(*this);
}

void Control::SetText(const std::string& text) {
  if (text == m_text) return;
  m_text = text;
  Repaint();
}

void Control::SetFont(const Font& font) {
  m_font = font;
  Repaint();
}

bool Control::Focused() const {
  ControlHost* host = Host();
  return host && host->FocusedControl() == this;
}

bool Control::CanFocus() const {
  // The control and every ancestor must be visible and enabled, and graphic controls never take
  // the focus.
  for (const Control* c = this; c; c = c->m_parent) {
    if (!c->m_visible || !c->m_enabled) return false;
  }
  return IsWindowed();
}

void Control::SetFocus() {
  if (ControlHost* host = Host(); host && CanFocus()) host->SetFocusedControl(this);
}

bool Control::MouseCapture() const {
  ControlHost* host = Host();
  return host && host->CaptureControl() == this;
}

void Control::SetMouseCapture(bool capture) {
  ControlHost* host = Host();
  if (!host) return;
  if (capture) {
    host->SetCaptureControl(this);
  } else if (host->CaptureControl() == this) {
    host->SetCaptureControl(nullptr);
  }
}

void Control::SetWindowRegion(std::optional<Region> region, bool redraw) {
  m_windowRegion = std::move(region);
  if (ControlHost* host = Host()) host->WindowRegionChanged(*this, redraw);
}

void Control::MouseDown(MouseButton button, int x, int y) {
  if (OnMouseDown) OnMouseDown(*this, button, x, y);
}
void Control::MouseMove(int x, int y) {
  if (OnMouseMove) OnMouseMove(*this, x, y);
}
void Control::MouseUp(MouseButton button, int x, int y) {
  if (OnMouseUp) OnMouseUp(*this, button, x, y);
}
void Control::KeyDown(int& key) {
  if (OnKeyDown) OnKeyDown(*this, key);
}
void Control::KeyUp(int& key) {
  if (OnKeyUp) OnKeyUp(*this, key);
}
void Control::KeyPress(char& key) {
  if (OnKeyPress) OnKeyPress(*this, key);
}
void Control::DoEnter() {
  if (OnEnter) OnEnter(*this);
}
void Control::DoExit() {
  if (OnExit) OnExit(*this);
}
void Control::Click() {
  if (OnClick) OnClick(*this);
}

void Control::DblClick() {
  if (OnDblClick) OnDblClick(*this);
}

namespace {

void CollectTabStops(Control& control, std::vector<Control*>& into) {
  // A sorted copy; stable_sort keeps creation order among equal tab orders. A control is listed
  // before its descendants, and a hidden or disabled subtree is skipped whether or not its root is
  // a tab stop.
  std::vector<Control*> children = control.Children();
  std::ranges::stable_sort(children, {}, &Control::TabOrder);
  for (Control* child : children) {
    if (child->TabStop() && child->CanFocus()) into.push_back(child);
    if (child->Visible() && child->Enabled()) CollectTabStops(*child, into);
  }
}

}  // namespace

Control* NextTabControl(Control& root, Control* current, bool forward) {
  std::vector<Control*> stops;
  CollectTabStops(root, stops);
  if (stops.empty()) return nullptr;
  auto at = std::ranges::find(stops, current);
  // A current control that is null or not a stop starts from the first stop going forward, the
  // last going back.
  if (at == stops.end()) return forward ? stops.front() : stops.back();
  const auto count = static_cast<std::ptrdiff_t>(stops.size());
  const std::ptrdiff_t index = at - stops.begin();
  // Adding count - 1 steps back without going negative. Example with 3 stops: forward from index 2
  // gives 0, backward from 0 gives 2.
  return stops[static_cast<size_t>((index + (forward ? 1 : count - 1)) % count)];
}

void Control::Repaint() {
  if (ControlHost* host = Host()) host->Invalidate(*this);
}

}  // namespace pontiro
