#pragma once
// The port through which forms, timers and menus reach the windowing system. Everything here is
// called on the user-interface thread, except Post, IsUiThread, Quit, SendMessageTimeout and
// OwnerOfWindow.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "os/SecurityId.h"

#include "ui/Font.h"
#include "ui/Geometry.h"
#include "ui/Message.h"

namespace pontiro {

// What a native window calls for every message it receives.
class WindowProcedure {
 public:
  virtual ~WindowProcedure() = default;
  virtual void HandleMessage(Message& message) = 0;
};

struct WindowSpec {
  std::string className;
  std::string caption;
  Rect bounds;
  bool borderless = true;
  // Showing the window makes it the active one, as the system does unless asked not to.
  bool activatedWhenShown = true;
};

class NativeWindow {
 public:
  virtual ~NativeWindow() = default;
  virtual WindowHandle Handle() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void SetBounds(const Rect& bounds) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetFont(const Font& font) = 0;
  // Paints the window and its children now, before the caller goes on.
  virtual void Repaint() = 0;
  // The system's default handling of a message; sets message.result.
  virtual void DefaultHandling(Message& message) = 0;
};

class NativeTimer {
 public:
  virtual ~NativeTimer() = default;
  // A disabled timer or one with interval 0 does not tick.
  virtual void Set(bool enabled, unsigned intervalMs) = 0;
};

// A popup menu as the platform shows it: the chosen entry's command comes back.
struct MenuEntry {
  std::string caption;  // "-" is a separator
  bool enabled = true;
  int command = 0;
  std::vector<MenuEntry> children;
};

// Who runs a window.
struct WindowOwner {
  std::u16string image;            // the executable's full path in its long form; "" when unknown
  std::optional<SecurityId> user;  // the user of the process's token; none when it cannot be read
};

class UiPlatform {
 public:
  virtual ~UiPlatform() = default;
  virtual std::unique_ptr<NativeWindow> CreateFormWindow(const WindowSpec& spec, WindowProcedure& procedure) = 0;
  virtual std::unique_ptr<NativeTimer> CreateTimer(std::function<void()> onTick) = 0;
  // Sends and waits until the window (of this or another program) has handled the message.
  virtual intptr_t SendMessage(WindowHandle window, uint32_t msg, uintptr_t wParam, intptr_t lParam) = 0;
  // Sends and waits at most `limit` for the window (of another program) to handle the message;
  // none when the limit passed, the receiver hangs, or the window is gone.
  virtual std::optional<intptr_t> SendMessageTimeout(WindowHandle window, uint32_t msg, uintptr_t wParam,
                                                     intptr_t lParam, std::chrono::milliseconds limit) = 0;
  // The process behind a window: its executable and the user its token runs as.
  virtual WindowOwner OwnerOfWindow(WindowHandle window) const = 0;
  // The top-level window of any program whose class name and title both match exactly; 0 if none.
  virtual WindowHandle FindTopLevelWindow(const std::string& className, const std::string& title) const = 0;
  virtual void SetForegroundWindow(WindowHandle window) = 0;
  virtual Point CursorPos() const = 0;
  virtual uint32_t RegisterWindowMessage(const std::string& name) = 0;
  // Shows the menu at a screen point and waits for the choice; 0 when nothing was chosen.
  virtual int TrackPopupMenu(const std::vector<MenuEntry>& items, Point at, WindowHandle owner) = 0;
  virtual Rect ScreenBounds() const = 0;
  // Hides the application's own taskbar button window.
  virtual void HideApplicationWindow() = 0;

  // Runs messages until Quit. A modal loop runs until `done` says so (or Quit), with the
  // program's other windows disabled meanwhile.
  virtual void RunMessageLoop() = 0;
  virtual void RunModalLoop(WindowHandle modal, const std::function<bool()>& done) = 0;
  virtual void Quit() = 0;
  // Queues work for the user-interface thread; callable from any thread.
  virtual void Post(std::function<void()> work) = 0;
  virtual bool IsUiThread() const = 0;
};

}  // namespace pontiro
