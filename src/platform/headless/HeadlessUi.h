#pragma once
// The windowing system in memory: windows that receive messages straight away, timers that tick
// when virtual time has reached them (RunDueTimers), a queue of posted work, popup menus whose
// choice a test scripts, and modal loops that run what the test scripted for them.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/headless/HeadlessClock.h"
#include "ui/UiPlatform.h"

namespace pontiro {

struct HeadlessWindow {
  WindowProcedure* procedure = nullptr;
  WindowSpec spec;
  std::string caption;
  Rect bounds;
  bool visible = false;
  Font font;
  int repaints = 0;  // immediate repaints asked for
};

struct SentMessage {
  WindowHandle window = 0;
  uint32_t msg = 0;
  uintptr_t wParam = 0;
  intptr_t lParam = 0;
  std::optional<std::chrono::milliseconds> limit;  // a bounded send's; none for a plain one
};

struct ShownMenu {
  std::vector<MenuEntry> items;
  Point at;
  WindowHandle owner = 0;
};

// Window message numbers registered by name; one table per machine, like the real system's.
class RegisteredMessages {
 public:
  uint32_t Register(const std::string& name);

 private:
  std::mutex m_mutex;
  std::map<std::string, uint32_t> m_numbers;
};

class HeadlessUi : public UiPlatform {
 public:
  HeadlessUi(HeadlessClock& clock, RegisteredMessages& registeredMessages);

  std::unique_ptr<NativeWindow> CreateFormWindow(const WindowSpec& spec, WindowProcedure& procedure) override;
  std::unique_ptr<NativeTimer> CreateTimer(std::function<void()> onTick) override;
  intptr_t SendMessage(WindowHandle window, uint32_t msg, uintptr_t wParam, intptr_t lParam) override;
  std::optional<intptr_t> SendMessageTimeout(WindowHandle window, uint32_t msg, uintptr_t wParam, intptr_t lParam,
                                             std::chrono::milliseconds limit) override;
  WindowOwner OwnerOfWindow(WindowHandle window) const override;
  WindowHandle FindTopLevelWindow(const std::string& className, const std::string& title) const override;
  void SetForegroundWindow(WindowHandle window) override { m_foreground = window; }
  Point CursorPos() const override { return m_cursor; }
  uint32_t RegisterWindowMessage(const std::string& name) override { return m_registered.Register(name); }
  int TrackPopupMenu(const std::vector<MenuEntry>& items, Point at, WindowHandle owner) override;
  Rect ScreenBounds() const override { return {0, 0, 1024, 768}; }
  void HideApplicationWindow() override { m_applicationWindowHidden = true; }
  void RunMessageLoop() override;
  // Runs the test's modal handler, then posted work until `done`; with nothing posted it waits
  // (in real time, at most kModalPatience) for another thread to post.
  void RunModalLoop(WindowHandle modal, const std::function<bool()>& done) override;
  static constexpr std::chrono::seconds kModalPatience{10};
  void Quit() override { m_quit = true; }
  void Post(std::function<void()> work) override;
  bool IsUiThread() const override { return std::this_thread::get_id() == m_uiThread; }

  // --- for tests ---
  // Runs queued work until the queue is empty; returns how many items ran.
  int ProcessPosted();
  size_t PostedCount();
  // Ticks every enabled timer whose time has come, earliest first.
  void RunDueTimers();
  // Moves virtual time on in steps, ticking timers on the way.
  void Advance(std::chrono::milliseconds duration);
  const HeadlessWindow* Window(WindowHandle handle) const;
  // The first window made with the class name, or 0.
  WindowHandle FindWindow(const std::string& className) const;
  // A window of another program on the same desktop (a command runner), run by `owner`, answering
  // sent messages through `procedure` while it is there (on the sender's thread); RemoveForeignWindow
  // takes it away again. A procedure that gives no answer holds it, as a busy or hung program
  // does: a bounded send gives up, and a plain send, which would wait for ever, is a fault.
  using ForeignProcedure = std::function<std::optional<intptr_t>(uint32_t msg, uintptr_t wParam, intptr_t lParam)>;
  WindowHandle AddForeignWindow(const std::string& className, const std::string& title, ForeignProcedure procedure,
                                WindowOwner owner = {});
  void RemoveForeignWindow(WindowHandle window);
  void SetCursorPos(Point p) { m_cursor = p; }
  WindowHandle Foreground() const { return m_foreground; }
  bool ApplicationWindowHidden() const { return m_applicationWindowHidden; }
  // The next popup menu picks the item reached by this caption path ({"Incoming folder", "Exit"}).
  void ChooseFromNextMenu(std::vector<std::string> captionPath) { m_nextChoice = std::move(captionPath); }
  const std::vector<ShownMenu>& Menus() const { return m_menus; }
  // Every message sent to a window, in order.
  std::vector<SentMessage> Sent() const;
  // Runs inside each modal loop before it waits; the test closes the modal form there.
  void OnModalLoop(std::function<void()> handler) { m_modalHandler = std::move(handler); }
  // Runs when the message loop has nothing to do; without one the loop ends.
  void OnIdle(std::function<void()> handler) { m_idleHandler = std::move(handler); }
  bool Quitting() const { return m_quit; }

 private:
  friend class HeadlessNativeWindow;
  friend class HeadlessNativeTimer;
  struct TimerState {
    std::function<void()> onTick;
    bool enabled = false;
    unsigned interval = 0;
    int64_t dueMs = 0;
  };

  HeadlessClock& m_clock;
  RegisteredMessages& m_registered;
  const std::thread::id m_uiThread;
  struct ForeignWindow {
    std::string className;
    std::string title;
    ForeignProcedure procedure;
    WindowOwner owner;
  };
  // Finds the foreign window's procedure and records the send; none for a window of this program.
  std::optional<ForeignProcedure> RecordSend(const SentMessage& sent);
  std::map<WindowHandle, HeadlessWindow> m_windows;
  // Foreign windows and the record of sends: bounded sends come from other threads.
  mutable std::mutex m_foreignMutex;
  std::map<WindowHandle, ForeignWindow> m_foreign;
  WindowHandle m_nextHandle = 0x10010;
  std::map<int, TimerState> m_timers;
  int m_nextTimer = 1;
  WindowHandle m_foreground = 0;
  Point m_cursor{900, 740};
  bool m_applicationWindowHidden = false;
  std::vector<std::string> m_nextChoice;
  std::vector<ShownMenu> m_menus;
  std::vector<SentMessage> m_sent;
  std::function<void()> m_modalHandler;
  std::function<void()> m_idleHandler;
  std::atomic<bool> m_quit = false;
  std::mutex m_postMutex;
  std::condition_variable m_postArrived;
  std::deque<std::function<void()>> m_posted;
};

}  // namespace pontiro
