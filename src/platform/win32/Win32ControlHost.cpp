/*
 * Bridges a tree of Control objects onto Win32 windows: the root control takes over an existing
 * form window by replacing its window procedure, and each windowed descendant gets a child window,
 * either a system control from Win32NativeControls or a window of this host's own class. Two maps
 * link controls and windows both ways, and both procedures find the host through a property on the
 * root window and route paint, mouse, focus, key and cursor messages to Handle. Graphic controls
 * have no window: they are hit-tested, painted into their windowed owner's picture and get mouse
 * input through it. The host tracks the focused, pressed and capturing controls and clears them
 * when a control is removed. Child windows are made on the form's first show; the destructor puts
 * back the form's procedure and destroys the children.
 */
#include "platform/win32/Win32ControlHost.h"

#include <vector>

#include <commctrl.h>

#include "platform/win32/GdiGuards.h"
#include "ui/Assertion.h"

namespace pontiro {
namespace {

constexpr char kControlClass[] = "PontiroSkinControl";
// A property rather than the window's user data, which the form's own window keeps for itself.
constexpr char kHostProperty[] = "PontiroControlHost";

// Our region becomes a system region only here, at the border to the system.
HRGN ToSystemRegion(const Region& region) {
  const std::vector<Rect>& boxes = region.Boxes();
  // RGNDATA is a header followed directly by its rectangles, so one buffer sized for both is
  // filled by hand; three boxes need sizeof(RGNDATAHEADER) plus 3 * 16 bytes.
  std::vector<char> data(sizeof(RGNDATAHEADER) + boxes.size() * sizeof(RECT));
  auto* header = reinterpret_cast<RGNDATA*>(data.data());
  header->rdh.dwSize = sizeof(RGNDATAHEADER);
  header->rdh.iType = RDH_RECTANGLES;
  header->rdh.nCount = static_cast<DWORD>(boxes.size());
  header->rdh.nRgnSize = static_cast<DWORD>(boxes.size() * sizeof(RECT));
  const Rect bounds = region.Bounds();
  header->rdh.rcBound = {bounds.left, bounds.top, bounds.right, bounds.bottom};
  auto* rects = reinterpret_cast<RECT*>(header->Buffer);
  for (size_t i = 0; i < boxes.size(); ++i) rects[i] = {boxes[i].left, boxes[i].top, boxes[i].right, boxes[i].bottom};
  // The caller owns the region returned here.
  HRGN hrgn = ::ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), header);
  KV_ASSERT(hrgn != NULL);
  return hrgn;
}

// Registration happens only when GetClassInfoA does not find the class under this instance, so
// every host shares the one registration.
void RegisterClassOnce(HINSTANCE instance, const char* name, WNDPROC procedure) {
  WNDCLASSA existing{};
  if (::GetClassInfoA(instance, name, &existing)) return;
  WNDCLASSA cls{};
  // The system reports quick second presses as double clicks; controls that do not ask for
  // them take those as plain presses.
  cls.style = CS_DBLCLKS;
  cls.lpfnWndProc = procedure;
  cls.hInstance = instance;
  cls.hCursor = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  cls.lpszClassName = name;
  ::RegisterClassA(&cls);
}

}  // namespace

Win32ControlHost::Win32ControlHost(HINSTANCE instance, Control& root, HWND form)
    : m_instance(instance), m_root(root) {
  // The native factory must exist before any child window is made; its callbacks capture this
  // host.
  MakeNativeControls();
  RegisterClassOnce(instance, kControlClass, WindowProc);
  // Subclassed the classic way, not through the common controls: they stay unloaded until a
  // dialog with one of their controls is first shown.
  m_formProcedure = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrA(form, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32ControlHost::FormProc)));
  AttachRoot(form);
}

void Win32ControlHost::MakeNativeControls() {
  Win32NativeControls::Callbacks callbacks;
  // The focused control is recorded before it hears DoEnter, so its handler already sees itself as
  // focused.
  callbacks.focusGained = [this](Control& control) {
    m_focus = &control;
    control.DoEnter();
  };
  callbacks.focusLost = [this](Control& control, HWND next) { FocusLost(control, next); };
  callbacks.tab = [this](bool forward) { TabFrom(forward); };
  // Gives a system control the colour beneath it by painting its parent's windowed owner and
  // sampling one pixel in from the control's left edge and halfway down: a control at (40, 20) of
  // height 16 under an owner at (0, 0) samples (41, 28). Without a parent, or with the point
  // outside the picture, it falls back to the button face colour.
  callbacks.background = [this](Control& control) -> Color {
    Control* parent = control.Parent();
    if (!parent) return m_colors.Lookup(COLOR_BTNFACE);
    const Bitmap beneath = Picture(WindowedOwner(*parent));
    const Point at{control.Origin().x - WindowedOwner(*parent).Origin().x + 1,
                   control.Origin().y - WindowedOwner(*parent).Origin().y + control.Height() / 2};
    if (at.x < 0 || at.y < 0 || at.x >= beneath.Width() || at.y >= beneath.Height()) return m_colors.Lookup(COLOR_BTNFACE);
    const uint32_t pixel = beneath.Pixel(at.x, at.y);  // BGRA
    // Swaps blue and red: the BGRA pixel 0x00112233 becomes the colour 0x00332211.
    return ((pixel & 0xFF) << 16) | (pixel & 0xFF00) | ((pixel >> 16) & 0xFF);
  };
  callbacks.resolve = [this](Color color) { return m_colors.Resolve(color); };
  m_natives = std::make_unique<Win32NativeControls>(m_instance, std::move(callbacks));
}

// Focus moving to a window outside these maps, or to no window, leaves no control focused; the old
// control hears DoExit after the new focus is recorded.
void Win32ControlHost::FocusLost(Control& control, HWND next) {
  auto found = m_controls.find(next);
  m_focus = found == m_controls.end() ? nullptr : found->second;
  control.DoExit();
}

// When NextTabControl finds nothing, the focus stays where it is.
void Win32ControlHost::TabFrom(bool forward) {
  if (Control* next = NextTabControl(m_root, m_focus, forward)) SetFocusedControl(next);
}

void Win32ControlHost::NativeStateChanged(Control& control) {
  if (HWND window = WindowOf(control); window && m_natives) m_natives->StateChanged(control, window);
}

// The property is what HostOf and FormProc look up; the root's window enters both maps just as a
// child's does.
void Win32ControlHost::AttachRoot(HWND window) {
  m_root.AttachHost(this);
  ::SetPropA(window, kHostProperty, reinterpret_cast<HANDLE>(this));
  m_windows[&m_root] = window;
  m_controls[window] = &m_root;
  if (m_root.WindowRegion()) WindowRegionChanged(m_root, false);
}

// The flag keeps a second show from making the windows again; repainting afterwards lets every
// control draw its text now that the host is there.
void Win32ControlHost::CreateChildWindows() {
  if (m_childrenCreated) return;
  m_childrenCreated = true;
  const HWND root = RootWindow();
  for (Control* child : m_root.Children()) CreateWindows(*child, root);
  RepaintTree(m_root);
}

// Children are collected before the maps are cleared; the root's window is the form, which is only
// given back its own procedure, never destroyed.
Win32ControlHost::~Win32ControlHost() {
  // The system's controls hear nothing more from here on.
  m_natives.reset();
  m_root.AttachHost(nullptr);
  const HWND root = RootWindow();
  std::vector<HWND> children;
  for (const auto& [control, window] : m_windows) {
    if (window != root) children.push_back(window);
  }
  m_controls.clear();
  m_windows.clear();
  if (!root) return;
  ::RemovePropA(root, kHostProperty);
  ::SetWindowLongPtrA(root, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_formProcedure));
  // The property is gone and the maps are empty, so messages these windows get while dying find no
  // host and go to DefWindowProcA.
  for (HWND child : children) ::DestroyWindow(child);
}

void Win32ControlHost::RepaintTree(Control& control) {
  // Controls made before the host drew without the system's text: now they can draw it all.
  control.Repaint();
  for (Control* child : control.Children()) RepaintTree(*child);
}


// A graphic control gets no window, and nothing beneath it gets one either. The native factory is
// asked first; when it returns null the control gets a window of this host's own class, with its
// text, bounds and flags.
void Win32ControlHost::CreateWindows(Control& control, HWND parent) {
  if (!control.IsWindowed()) return;
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  if (control.Visible()) style |= WS_VISIBLE;
  if (!control.Enabled()) style |= WS_DISABLED;
  HWND window = m_natives->Create(control, parent, style);
  if (!window)
    window = ::CreateWindowExA(0, kControlClass, control.Text().c_str(), style, control.Left(), control.Top(),
                               control.Width(), control.Height(), parent, nullptr, m_instance, nullptr);
  m_windows[&control] = window;
  m_controls[window] = &control;
  if (control.WindowRegion()) WindowRegionChanged(control, false);
  // Children are parented to this window, so their positions are taken relative to it.
  for (Control* child : control.Children()) CreateWindows(*child, window);
}

HWND Win32ControlHost::WindowOf(const Control& control) const {
  auto it = m_windows.find(&control);
  return it == m_windows.end() ? nullptr : it->second;
}

// Climbs to the nearest windowed ancestor, or to the topmost control when none is windowed.
Control& Win32ControlHost::WindowedOwner(Control& control) const {
  Control* c = &control;
  while (!c->IsWindowed() && c->Parent()) c = c->Parent();
  return *c;
}

// A control with a window gets focus through SetFocus and the focus messages in Handle; one
// without a window is switched here, recording the new focus before DoExit and DoEnter run.
void Win32ControlHost::SetFocusedControl(Control* control) {
  if (control == m_focus) return;
  HWND window = control ? WindowOf(*control) : nullptr;
  if (window) {
    ::SetFocus(window);  // WM_KILLFOCUS and WM_SETFOCUS tell both controls
  } else {
    Control* old = m_focus;
    m_focus = control;
    if (old) old->DoExit();
    if (control) control->DoEnter();
  }
}

// The flag makes Handle ignore the WM_CAPTURECHANGED this call itself causes, since the old
// control hears CaptureLost here instead; a graphic control captures through its windowed owner's
// window.
void Win32ControlHost::SetCaptureControl(Control* control) {
  if (control == m_capture) return;
  Control* old = m_capture;
  m_capture = control;
  m_changingCapture = true;
  if (control) {
    ::SetCapture(WindowOf(WindowedOwner(*control)));
  } else {
    ::ReleaseCapture();
  }
  m_changingCapture = false;
  if (old) old->CaptureLost();
}

// A windowed control invalidates its whole window; a graphic one only the rectangle its Left, Top
// and size give within its owner's window. No erase is asked for: WM_ERASEBKGND is swallowed
// anyway.
void Win32ControlHost::Invalidate(Control& control) {
  Control& owner = WindowedOwner(control);
  HWND window = WindowOf(owner);
  if (!window) return;
  if (&owner == &control) {
    ::InvalidateRect(window, nullptr, FALSE);
  } else {
    RECT r{control.Left(), control.Top(), control.Left() + control.Width(), control.Top() + control.Height()};
    ::InvalidateRect(window, &r, FALSE);
  }
}

// A control without a region passes null, which takes away any region the window had.
void Win32ControlHost::WindowRegionChanged(Control& control, bool redraw) {
  HWND window = WindowOf(control);
  if (!window || !control.IsWindowed()) return;
  // The system owns the region it is given, but only when it takes it.
  HRGN region = control.WindowRegion() ? ToSystemRegion(*control.WindowRegion()) : nullptr;
  if (!::SetWindowRgn(window, region, redraw ? TRUE : FALSE) && region) ::DeleteObject(region);
}

// The root's window is the form, which this never moves; a graphic control has no window, so its
// parent repaints instead.
void Win32ControlHost::BoundsChanged(Control& control) {
  if (HWND window = WindowOf(control); window && &control != &m_root) {
    ::SetWindowPos(window, nullptr, control.Left(), control.Top(), control.Width(), control.Height(),
                   SWP_NOZORDER | SWP_NOACTIVATE | (control.Visible() ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
  } else if (!control.IsWindowed() && control.Parent()) {
    Invalidate(*control.Parent());
  }
}

void Win32ControlHost::EnabledChanged(Control& control) {
  if (HWND window = WindowOf(control)) ::EnableWindow(window, control.Enabled() ? TRUE : FALSE);
}

void Win32ControlHost::ControlRemoved(Control& control) {
  if (control.Contains(m_focus)) m_focus = nullptr;
  if (control.Contains(m_pressed)) m_pressed = nullptr;
  if (control.Contains(m_capture)) {
    // A graphic control's capture is its window's: the system keeps it until released.
    m_capture = nullptr;
    m_changingCapture = true;
    ::ReleaseCapture();
    m_changingCapture = false;
  }
  // The window is read before its entries are erased and destroyed only after every map entry
  // beneath it is gone, so messages sent while it dies find no control.
  const HWND window = WindowOf(control);
  // The system's own controls among them stop reporting to us before their windows go.
  // (Asked of every window: a control on its way out no longer says what kind it is.)
  for (const auto& [entry, native] : m_windows)
    if (control.Contains(entry) && m_natives) m_natives->Forget(native);
  // The descendants' windows go with this one; their controls lose the host, so they would
  // never be forgotten later and their stale entries would route messages to freed controls.
  std::erase_if(m_windows, [&control](const auto& entry) { return control.Contains(entry.first); });
  std::erase_if(m_controls, [&control](const auto& entry) { return control.Contains(entry.second); });
  if (window) ::DestroyWindow(window);
}

// The cursor in the root window's client coordinates, the space Origin is compared against in the
// mouse handlers.
Point Win32ControlHost::CursorInRoot() const {
  POINT p;
  ::GetCursorPos(&p);
  ::ScreenToClient(RootWindow(), &p);
  return {p.x, p.y};
}

// Descends one level per round, trying windowed children before graphic ones and last child first,
// and makes the point relative to each child it enters: a cursor at (50, 30) over a child at (40,
// 20) of size 20 by 20 becomes (10, 10) for that child's children. A window region excludes points
// outside it.
Control* Win32ControlHost::ControlAtCursor() const {
  const Point p = CursorInRoot();
  Control* found = &m_root;
  Point at = p;
  // Windowed children above graphic ones, later above earlier, as the windows lie.
  for (bool descended = true; descended;) {
    descended = false;
    for (int pass = 0; pass < 2 && !descended; ++pass) {
      const auto& children = found->Children();
      for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Control& child = **it;
        if (child.IsWindowed() != (pass == 0) || !child.Visible() || child.PointerTransparent()) continue;
        const int cx = at.x - child.Left(), cy = at.y - child.Top();
        if (cx < 0 || cy < 0 || cx >= child.Width() || cy >= child.Height()) continue;
        if (child.WindowRegion() && !child.WindowRegion()->Contains(cx, cy)) continue;
        found = &child;
        at = {cx, cy};
        descended = true;
        break;
      }
    }
  }
  // A disabled control, or any disabled ancestor, takes the pointer from the whole branch: nothing
  // under it gets input.
  for (Control* c = found; c; c = c->Parent()) {
    if (!c->Enabled()) return nullptr;
  }
  return found;
}

void Win32ControlHost::MouseDown(MouseButton button, bool doubleClick) {
  // A capturing control gets every press, wherever the cursor is.
  Control* target = m_capture ? m_capture : ControlAtCursor();
  if (!target) return;
  // A control that does not ask for double clicks takes the second press as a plain one.
  doubleClick = doubleClick && target->WantsDoubleClicks();
  if (button == MouseButton::Left) {
    // Only the left button captures and arms a click; a right press just reaches MouseDown.
    SetCaptureControl(target);
    // The release of a double click's press clicks nothing.
    m_pressed = doubleClick ? nullptr : target;
    if (doubleClick) target->DblClick();
  }
  const Point p = CursorInRoot(), o = target->Origin();
  target->MouseDown(button, p.x - o.x, p.y - o.y);
}

void Win32ControlHost::MouseUp(MouseButton button) {
  // Capture decides the target just as it does for presses, so a release outside a capturing
  // control still reaches it.
  Control* target = m_capture ? m_capture : ControlAtCursor();
  if (!target) return;
  const Point p = CursorInRoot(), o = target->Origin();
  const int x = p.x - o.x, y = p.y - o.y;
  target->MouseUp(button, x, y);
  if (button != MouseButton::Left) return;
  // A click needs the release on the same control that was pressed and inside its bounds: a
  // control 80 wide released at x = 85 hears MouseUp but no Click.
  if (m_pressed == target) {
    m_pressed = nullptr;
    if (x >= 0 && y >= 0 && x < target->Width() && y < target->Height()) target->Click();
  }
  // A control that asks to keep capture after the press holds it until something else releases it.
  if (m_capture == target && !target->KeepsCaptureAfterPress()) SetCaptureControl(nullptr);
}

// Paints the control over the button face colour, then each visible graphic child of nonzero size
// into its own bitmap seeded with the parent's pixels beneath it, and copies that back in place.
// For a child at (10, 5) the part starts as the picture's pixels from (10, 5) on, so transparent
// parts of the child show its parent. Windowed children paint themselves in their own windows.
Bitmap Win32ControlHost::Picture(Control& control) {
  Bitmap picture(control.Width(), control.Height(), Bitmap::Format::Bits32, PixelOf(m_colors.Lookup(COLOR_BTNFACE)));
  Canvas canvas(picture, m_text);
  control.Paint(canvas);
  for (Control* child : control.Children()) {
    if (child->IsWindowed() || !child->Visible() || child->Width() <= 0 || child->Height() <= 0) continue;
    Bitmap part(child->Width(), child->Height());
    Canvas(part, m_text).Draw(-child->Left(), -child->Top(), picture);
    Canvas childCanvas(part, m_text);
    child->Paint(childCanvas);
    canvas.Draw(child->Left(), child->Top(), part);
  }
  return picture;
}

void Win32ControlHost::Paint(Control& control, HWND window) {
  PAINTSTRUCT ps;
  HDC dc = ::BeginPaint(window, &ps);
  const Bitmap picture = Picture(control);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = picture.Width();
  // A negative height makes the bitmap top-down, so Row(0) is the top row of the picture.
  info.bmiHeader.biHeight = -picture.Height();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  // BeginPaint and EndPaint are paired even for an empty picture, so the update region is always
  // validated.
  if (!picture.IsEmpty()) {
    ::SetDIBitsToDevice(dc, 0, 0, picture.Width(), picture.Height(), 0, 0, 0, picture.Height(), picture.Row(0), &info,
                        DIB_RGB_COLORS);
  }
  ::EndPaint(window, &ps);
}

Win32ControlHost* Win32ControlHost::HostOf(HWND window) {
  // Every window of a tree belongs to the host of the tree's root. GetParent would climb on to
  // a popup's owner (the application window); the root ancestor stops at the form.
  return static_cast<Win32ControlHost*>(::GetPropA(::GetAncestor(window, GA_ROOT), kHostProperty));
}

// A window with no host, or one no longer in the map, gets default handling.
LRESULT CALLBACK Win32ControlHost::WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  Win32ControlHost* host = HostOf(window);
  if (!host) return ::DefWindowProcA(window, msg, wParam, lParam);
  auto it = host->m_controls.find(window);
  if (it == host->m_controls.end()) return ::DefWindowProcA(window, msg, wParam, lParam);
  return host->Handle(*it->second, window, msg, wParam, lParam);
}

LRESULT CALLBACK Win32ControlHost::FormProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* host = static_cast<Win32ControlHost*>(::GetPropA(window, kHostProperty));
  if (!host) return ::DefWindowProcA(window, msg, wParam, lParam);
  const WNDPROC formProcedure = host->m_formProcedure;  // read first: a handler may end the host
  // Everything not returned below reaches the form's own procedure.
  switch (msg) {
    case WM_SHOWWINDOW:
      // A dialog's child windows (and with them the common controls) are made when it is
      // first shown: most dialogs are never opened in a session.
      if (wParam) host->CreateChildWindows();
      break;
    case WM_PAINT:
    case WM_ERASEBKGND:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_CAPTURECHANGED:
      return host->Handle(host->m_root, window, msg, wParam, lParam);
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC: {
      LRESULT result = 0;
      // Notifications from system controls placed directly on the form; the native controls claim
      // theirs, anything else goes on to the form's procedure.
      if (host->m_natives && host->m_natives->ParentMessage(msg, wParam, lParam, result)) return result;
      break;
    }
    case WM_SETCURSOR:
      // Only the client area is handled here; cursors over the frame are left to the form's
      // procedure.
      if (LOWORD(lParam) == HTCLIENT) return host->Handle(host->m_root, window, msg, wParam, lParam);
      break;
    default:
      break;
  }
  return ::CallWindowProcA(formProcedure, window, msg, wParam, lParam);
}

LRESULT Win32ControlHost::Handle(Control& control, HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT:
      Paint(control, window);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers every pixel; erasing first would only flicker
    case WM_NCHITTEST:
      // HTTRANSPARENT hands the pointer to the window beneath this one.
      if (control.PointerTransparent()) return HTTRANSPARENT;
      return ::DefWindowProcA(window, msg, wParam, lParam);
    case WM_MOUSEMOVE: {
      // Like presses and releases, moves go to the capturing control first, in coordinates
      // relative to its origin.
      Control* target = m_capture ? m_capture : ControlAtCursor();
      if (target) {
        const Point p = CursorInRoot(), o = target->Origin();
        target->MouseMove(p.x - o.x, p.y - o.y);
      }
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      MouseDown(MouseButton::Left, msg == WM_LBUTTONDBLCLK);
      return 0;
    case WM_RBUTTONDOWN:
      MouseDown(MouseButton::Right);
      return 0;
    case WM_LBUTTONUP:
      MouseUp(MouseButton::Left);
      return 0;
    case WM_RBUTTONUP:
      MouseUp(MouseButton::Right);
      return 0;
    case WM_CAPTURECHANGED:
      // Only a capture change this host did not start, such as another window taking capture, ends
      // the control's capture here.
      if (!m_changingCapture && m_capture) {
        Control* lost = m_capture;
        m_capture = nullptr;
        lost->CaptureLost();
      }
      return 0;
    // Focus arriving at a control's window makes that control the focused one.
    case WM_SETFOCUS:
      m_focus = &control;
      control.DoEnter();
      return 0;
    case WM_KILLFOCUS:
      FocusLost(control, reinterpret_cast<HWND>(wParam));
      return 0;
    case WM_KEYDOWN: {
      int key = static_cast<int>(wParam);
      if (m_focus) m_focus->KeyDown(key);
      // The focused control sees the key before Tab moves the focus; the high bit of GetKeyState
      // means Shift is held, which tabs backwards.
      if (key == VK_TAB) TabFrom((::GetKeyState(VK_SHIFT) & 0x8000) == 0);
      return 0;
    }
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC: {
      LRESULT result = 0;
      if (m_natives && m_natives->ParentMessage(msg, wParam, lParam, result)) return result;
      // Notifications the native controls do not claim get default handling.
      return ::DefWindowProcA(window, msg, wParam, lParam);
    }
    case BM_CLICK:
      // As the system's buttons do: a click asked for by another program (accessibility tools).
      if (control.Enabled() && control.Visible()) control.Click();
      return 0;
    case WM_SETCURSOR: {
      Control* under = ControlAtCursor();
      // The hand is shown only in the client area over a control asking for it; any other case
      // takes default handling.
      if (LOWORD(lParam) == HTCLIENT && under && under->GetCursor() == Cursor::HandPoint) {
        ::SetCursor(::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_HAND)));
        return TRUE;
      }
      return ::DefWindowProcA(window, msg, wParam, lParam);
    }
    case WM_KEYUP: {
      int key = static_cast<int>(wParam);
      if (m_focus) m_focus->KeyUp(key);
      return 0;
    }
    case WM_CHAR: {
      // The window classes are registered with the A calls, so a character arrives as a
      // single-byte code.
      char key = static_cast<char>(wParam);
      if (m_focus) m_focus->KeyPress(key);
      return 0;
    }
    default:
      return ::DefWindowProcA(window, msg, wParam, lParam);
  }
}

}  // namespace pontiro
