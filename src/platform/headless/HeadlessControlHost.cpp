#include "platform/headless/HeadlessControlHost.h"

#include <cstdlib>

namespace pontiro {
namespace {

Control* FindAt(Control& control, int x, int y) {
  // Windowed children lie above graphic ones; later children above earlier ones.
  for (int pass = 0; pass < 2; ++pass) {
    const bool windowed = pass == 0;
    const auto& children = control.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      Control& child = **it;
      if (child.IsWindowed() != windowed || !child.Visible() || child.PointerTransparent()) continue;
      const int cx = x - child.Left(), cy = y - child.Top();
      if (!Rect{0, 0, child.Width(), child.Height()}.Contains({cx, cy})) continue;
      if (child.WindowRegion() && !child.WindowRegion()->Contains(cx, cy)) continue;
      return FindAt(child, cx, cy);
    }
  }
  return &control;
}

void RepaintTree(Control& control) {
  control.Repaint();
  for (Control* child : control.Children()) RepaintTree(*child);
}

}  // namespace

HeadlessControlHost::HeadlessControlHost(Control& root) : m_root(root) {
  m_root.AttachHost(this);
  // Controls made before the host drew without text: now they can draw it all.
  RepaintTree(m_root);
  m_text.ClearCalls();
}

HeadlessControlHost::~HeadlessControlHost() { m_root.AttachHost(nullptr); }

void HeadlessControlHost::SetFocusedControl(Control* control) {
  if (control == m_focus) return;
  Control* old = m_focus;
  m_focus = control;
  if (old) old->DoExit();
  if (control) control->DoEnter();
}

void HeadlessControlHost::SetCaptureControl(Control* control) {
  if (control == m_capture) return;
  Control* old = m_capture;
  m_capture = control;
  if (old) old->CaptureLost();
}

void HeadlessControlHost::WindowRegionChanged(Control&, bool) { ++m_regionChanges; }

void HeadlessControlHost::ControlRemoved(Control& control) {
  if (control.Contains(m_focus)) m_focus = nullptr;
  if (control.Contains(m_capture)) m_capture = nullptr;
  if (control.Contains(m_pressed)) m_pressed = nullptr;
  if (control.Contains(m_lastPress.control)) m_lastPress = {};
  std::erase_if(m_invalidations, [&control](const auto& entry) { return control.Contains(entry.first); });
}

Control* HeadlessControlHost::ControlAt(int x, int y) const {
  if (m_root.WindowRegion() && !m_root.WindowRegion()->Contains(x, y)) return nullptr;
  if (!Rect{0, 0, m_root.Width(), m_root.Height()}.Contains({x, y})) return nullptr;
  Control* found = FindAt(m_root, x, y);
  for (Control* c = found; c; c = c->Parent()) {
    if (!c->Enabled()) return nullptr;
  }
  return found;
}

void HeadlessControlHost::Deliver(Control& target, int x, int y, const std::function<void(Control&, int, int)>& call) {
  const Point origin = target.Origin();
  call(target, x - origin.x, y - origin.y);
}

void HeadlessControlHost::MouseMove(int x, int y) {
  Control* target = m_capture ? m_capture : ControlAt(x, y);
  if (target) Deliver(*target, x, y, [](Control& c, int cx, int cy) { c.MouseMove(cx, cy); });
}

void HeadlessControlHost::MouseDown(int x, int y, MouseButton button) {
  Control* target = m_capture ? m_capture : ControlAt(x, y);
  if (!target) return;
  if (button == MouseButton::Left) {
    const bool dbl = target->WantsDoubleClicks() && m_lastPress.control == target &&
                     m_now - m_lastPress.time <= kDoubleClickTime && 2 * std::abs(x - m_lastPress.x) <= kDoubleClickBox &&
                     2 * std::abs(y - m_lastPress.y) <= kDoubleClickBox;
    SetCaptureControl(target);
    // A double click starts no new pair; its release clicks nothing.
    m_lastPress = dbl ? Press{} : Press{target, m_now, x, y};
    m_pressed = dbl ? nullptr : target;
    if (dbl) target->DblClick();
    // The system's own controls take the focus when pressed.
    if (target->Native() != NativeKind::None && target->TabStop() && target->CanFocus()) SetFocusedControl(target);
  }
  Deliver(*target, x, y, [button](Control& c, int cx, int cy) { c.MouseDown(button, cx, cy); });
}

void HeadlessControlHost::MouseUp(int x, int y, MouseButton button) {
  Control* target = m_capture ? m_capture : ControlAt(x, y);
  if (!target) return;
  const Point origin = target->Origin();
  const int cx = x - origin.x, cy = y - origin.y;
  target->MouseUp(button, cx, cy);
  if (button != MouseButton::Left) return;
  // The handler may have removed the control; only a control still pressed can be clicked.
  if (m_pressed == target) {
    m_pressed = nullptr;
    if (Rect{0, 0, target->Width(), target->Height()}.Contains({cx, cy})) target->Click();
  }
  if (m_capture == target && !target->KeepsCaptureAfterPress()) SetCaptureControl(nullptr);
}

void HeadlessControlHost::KeyDown(int key) {
  if (key == kKeyShift) m_shift = true;
  if (m_focus) m_focus->KeyDown(key);
  if (key == kKeyTab) {
    if (Control* next = NextTabControl(m_root, m_focus, !m_shift)) SetFocusedControl(next);
  }
}

void HeadlessControlHost::KeyPress(char key) {
  if (m_focus) m_focus->KeyPress(key);
}

void HeadlessControlHost::KeyUp(int key) {
  if (key == kKeyShift) m_shift = false;
  if (m_focus) m_focus->KeyUp(key);
}

void HeadlessControlHost::PressKey(int key) {
  KeyDown(key);
  if (key == kKeySpace || key == kKeyEnter || key == kKeyBack || (key >= 0x20 && key < 0x7F))
    KeyPress(static_cast<char>(key));
  KeyUp(key);
}

void HeadlessControlHost::Type(const std::string& text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x80) {
      PressKey(static_cast<unsigned char>(c));
    } else {
      KeyPress(c);
    }
  }
}

Cursor HeadlessControlHost::CursorAt(int x, int y) const {
  const Control* control = ControlAt(x, y);
  return control ? control->GetCursor() : Cursor::Default;
}

int HeadlessControlHost::Invalidations(Control& control) const {
  auto it = m_invalidations.find(&control);
  return it == m_invalidations.end() ? 0 : it->second;
}

void HeadlessControlHost::PaintInto(Control& control, Bitmap& parentBitmap, Point at) const {
  Bitmap own(control.Width(), control.Height());
  for (int y = 0; y < own.Height(); ++y) {
    for (int x = 0; x < own.Width(); ++x) {
      const int px = at.x + x, py = at.y + y;
      const bool inside = px >= 0 && py >= 0 && px < parentBitmap.Width() && py < parentBitmap.Height();
      own.SetPixel(x, y, inside ? parentBitmap.Pixel(px, py) : 0xFF000000u);
    }
  }
  // Text drawn while rendering is not recorded among the controls' own text calls.
  HeadlessTextPainter text;
  Canvas canvas(own, text);
  if (control.IsWindowed() && !control.EraseBackground()) {
    canvas.FillRect({0, 0, own.Width(), own.Height()}, m_colors.Lookup(15));
  }
  control.Paint(canvas);
  for (int pass = 0; pass < 2; ++pass) {
    for (Control* child : control.Children()) {
      if (child->IsWindowed() != (pass == 1) || !child->Visible()) continue;
      PaintInto(*child, own, {child->Left(), child->Top()});
    }
  }
  const std::optional<Region>& region = control.WindowRegion();
  for (int y = 0; y < own.Height(); ++y) {
    for (int x = 0; x < own.Width(); ++x) {
      const int px = at.x + x, py = at.y + y;
      if (px < 0 || py < 0 || px >= parentBitmap.Width() || py >= parentBitmap.Height()) continue;
      if (control.IsWindowed() && region && !region->Contains(x, y)) continue;
      parentBitmap.SetPixel(px, py, own.Pixel(x, y));
    }
  }
}

Bitmap HeadlessControlHost::Render(uint32_t outside) const {
  Bitmap screen(m_root.Width(), m_root.Height(), Bitmap::Format::Bits32, outside);
  PaintInto(m_root, screen, {0, 0});
  return screen;
}

}  // namespace pontiro
