/*
 * Simulates a windowing system driven by a virtual clock. Own windows and timers live in maps
 * keyed by handle and id, and the NativeWindow and NativeTimer objects handed out write into those
 * maps and erase their entry when destroyed. Tests register other programs' windows with a
 * procedure and an owner under a separate mutex, and sends to them are logged. Posted work queues
 * under its own mutex and runs in the message and modal loops, while Advance moves the clock and
 * fires timers in due order.
 */
#include "platform/headless/HeadlessUi.h"

#include <stdexcept>

namespace pontiro {

uint32_t RegisteredMessages::Register(const std::string& name) {
  std::lock_guard lock(m_mutex);
  // emplace leaves an existing name alone, so a name keeps the number of its first registration:
  // the first name gets 0xC000, the second 0xC001.
  const auto [it, added] = m_numbers.emplace(name, 0xC000 + static_cast<uint32_t>(m_numbers.size()));
  return it->second;
}

class HeadlessNativeWindow : public NativeWindow {
 public:
  HeadlessNativeWindow(HeadlessUi& ui, WindowHandle handle) : m_ui(ui), m_handle(handle) {}
  ~HeadlessNativeWindow() override { m_ui.m_windows.erase(m_handle); }
  WindowHandle Handle() const override { return m_handle; }
  void SetCaption(const std::string& caption) override { Window().caption = caption; }
  void SetBounds(const Rect& bounds) override { Window().bounds = bounds; }
  void SetVisible(bool visible) override {
    Window().visible = visible;
    // Showing a window whose spec asks for activation makes it the foreground window; hiding it
    // never changes the foreground.
    if (visible && Window().spec.activatedWhenShown) m_ui.SetForegroundWindow(m_handle);
  }
  void SetFont(const Font& font) override { Window().font = font; }
  void Repaint() override { ++Window().repaints; }
  void DefaultHandling(Message& message) override { message.result = 0; }

 private:
  HeadlessWindow& Window() { return m_ui.m_windows.at(m_handle); }
  HeadlessUi& m_ui;
  WindowHandle m_handle;
};

class HeadlessNativeTimer : public NativeTimer {
 public:
  HeadlessNativeTimer(HeadlessUi& ui, int id) : m_ui(ui), m_id(id) {}
  ~HeadlessNativeTimer() override { m_ui.m_timers.erase(m_id); }
  void Set(bool enabled, unsigned intervalMs) override {
    auto& timer = m_ui.m_timers.at(m_id);
    timer.enabled = enabled;
    timer.interval = intervalMs;
    // Each Set restarts the countdown from now, even when it only toggles enabled.
    timer.dueMs = m_ui.m_clock.NowMs() + intervalMs;
  }

 private:
  HeadlessUi& m_ui;
  int m_id;
};

HeadlessUi::HeadlessUi(HeadlessClock& clock, RegisteredMessages& registeredMessages)
    : m_clock(clock), m_registered(registeredMessages), m_uiThread(std::this_thread::get_id()) {}

std::unique_ptr<NativeWindow> HeadlessUi::CreateFormWindow(const WindowSpec& spec, WindowProcedure& procedure) {
  const WindowHandle handle = m_nextHandle;
  // Own and foreign handles share this counter and step by 4, so no two handles from either source
  // are equal.
  m_nextHandle += 4;
  m_windows[handle] = HeadlessWindow{&procedure, spec, spec.caption, spec.bounds, false, Font{}};
  return std::make_unique<HeadlessNativeWindow>(*this, handle);
}

std::unique_ptr<NativeTimer> HeadlessUi::CreateTimer(std::function<void()> onTick) {
  const int id = m_nextTimer++;
  m_timers[id] = TimerState{std::move(onTick)};
  return std::make_unique<HeadlessNativeTimer>(*this, id);
}

std::optional<HeadlessUi::ForeignProcedure> HeadlessUi::RecordSend(const SentMessage& sent) {
  std::lock_guard lock(m_foreignMutex);
  m_sent.push_back(sent);
  const auto foreign = m_foreign.find(sent.window);
  // Copied: the procedure may take its own window away while it runs.
  if (foreign != m_foreign.end()) return foreign->second.procedure;
  return std::nullopt;
}

intptr_t HeadlessUi::SendMessage(WindowHandle window, uint32_t msg, uintptr_t wParam, intptr_t lParam) {
  if (const auto procedure = RecordSend({window, msg, wParam, lParam, std::nullopt})) {
    const std::optional<intptr_t> answer = (*procedure)(msg, wParam, lParam);
    // A foreign procedure answering none stands for a window that holds its answer, which only the
    // timeout send can report.
    if (!answer) throw std::logic_error("a plain send to a window that holds its answer would wait for ever");
    return *answer;
  }
  const auto it = m_windows.find(window);
  // A handle that is neither foreign nor own answers 0.
  if (it == m_windows.end()) return 0;
  Message message{msg, wParam, lParam, 0};
  it->second.procedure->HandleMessage(message);
  return message.result;
}

std::optional<intptr_t> HeadlessUi::SendMessageTimeout(WindowHandle window, uint32_t msg, uintptr_t wParam,
                                                       intptr_t lParam, std::chrono::milliseconds limit) {
  const auto procedure = RecordSend({window, msg, wParam, lParam, limit});
  if (!procedure) return std::nullopt;  // only other programs' windows are sent to this way
  return (*procedure)(msg, wParam, lParam);
}

WindowOwner HeadlessUi::OwnerOfWindow(WindowHandle window) const {
  std::lock_guard lock(m_foreignMutex);
  const auto it = m_foreign.find(window);
  return it == m_foreign.end() ? WindowOwner{} : it->second.owner;
}

std::vector<SentMessage> HeadlessUi::Sent() const {
  std::lock_guard lock(m_foreignMutex);
  return m_sent;
}

void HeadlessUi::RemoveForeignWindow(WindowHandle window) {
  std::lock_guard lock(m_foreignMutex);
  m_foreign.erase(window);
}

namespace {

int FindCommand(const std::vector<MenuEntry>& items, const std::vector<std::string>& path, size_t depth) {
  for (const MenuEntry& entry : items) {
    // The first entry with the caption decides, so later entries with the same caption are never
    // reached, and a disabled entry anywhere on the path gives 0.
    if (entry.caption != path[depth]) continue;
    if (depth + 1 == path.size()) return entry.enabled ? entry.command : 0;
    return entry.enabled ? FindCommand(entry.children, path, depth + 1) : 0;
  }
  return 0;
}

}  // namespace

int HeadlessUi::TrackPopupMenu(const std::vector<MenuEntry>& items, Point at, WindowHandle owner) {
  m_menus.push_back({items, at, owner});
  // The scripted path is used up by this menu, so the next menu returns 0 unless a test scripts it
  // again.
  const std::vector<std::string> path = std::move(m_nextChoice);
  m_nextChoice.clear();
  return path.empty() ? 0 : FindCommand(items, path, 0);
}

void HeadlessUi::RunMessageLoop() {
  while (!m_quit) {
    // Posted work runs before idle; the idle handler is dropped before it runs so it may install
    // another, and the loop returns without quit once nothing is posted and no idle handler is
    // left.
    if (ProcessPosted() > 0) continue;
    if (!m_idleHandler) return;
    auto idle = std::move(m_idleHandler);
    m_idleHandler = nullptr;
    idle();
  }
}

void HeadlessUi::RunModalLoop(WindowHandle, const std::function<bool()>& done) {
  // The modal handler runs at the start of every modal loop, before done is first checked.
  if (m_modalHandler) m_modalHandler();
  while (!done() && !m_quit) {
    if (ProcessPosted() > 0) continue;
    // Another thread may be about to hand work over (a synchronised call); a loop that gets
    // nothing in real time would wait for ever.
    std::unique_lock lock(m_postMutex);
    if (!m_postArrived.wait_for(lock, kModalPatience, [this] { return !m_posted.empty(); }))
      throw std::logic_error("a modal form was left open with nothing to close it");
  }
}

void HeadlessUi::Post(std::function<void()> work) {
  // Notified under the lock: once anyone sees the work queued, the poster is done with this
  // object, so the windowing system may go away at once (as it does at shutdown).
  std::lock_guard lock(m_postMutex);
  m_posted.push_back(std::move(work));
  m_postArrived.notify_all();
}

int HeadlessUi::ProcessPosted() {
  int count = 0;
  for (;;) {
    std::function<void()> work;
    {
      std::lock_guard lock(m_postMutex);
      // The lock is released before the work runs, so work may post more, and this same call then
      // runs it.
      if (m_posted.empty()) return count;
      work = std::move(m_posted.front());
      m_posted.pop_front();
    }
    work();
    ++count;
  }
}

size_t HeadlessUi::PostedCount() {
  std::lock_guard lock(m_postMutex);
  return m_posted.size();
}

void HeadlessUi::RunDueTimers() {
  for (;;) {
    const int64_t now = m_clock.NowMs();
    int due = 0;
    // Starting at now + 1 selects only timers already due, the earliest first; ties go to the
    // first id met, since the comparison is strict.
    int64_t earliest = now + 1;
    for (const auto& [id, timer] : m_timers) {
      if (timer.enabled && timer.interval > 0 && timer.dueMs < earliest) {
        earliest = timer.dueMs;
        due = id;
      }
    }
    if (due == 0) return;
    auto& timer = m_timers.at(due);
    // The next due time is set from now before the tick, so each fired timer moves past now and
    // the loop ends; the handler is copied because it may destroy the timer.
    timer.dueMs = now + timer.interval;
    const auto tick = timer.onTick;  // the handler may destroy the timer
    tick();
  }
}

void HeadlessUi::Advance(std::chrono::milliseconds duration) {
  const int64_t end = m_clock.NowMs() + duration.count();
  for (;;) {
    int64_t next = end;
    for (const auto& [id, timer] : m_timers)
      if (timer.enabled && timer.interval > 0 && timer.dueMs < next) next = timer.dueMs;
    const int64_t now = m_clock.NowMs();
    // Example: at 0 with a 30 ms timer due at 30, Advance(100) steps the clock to 30, 60 and 90,
    // firing each time, then to 100 and returns.
    if (next > now) m_clock.Advance(std::chrono::milliseconds(next - now));
    RunDueTimers();
    if (next >= end) return;
  }
}

const HeadlessWindow* HeadlessUi::Window(WindowHandle handle) const {
  const auto it = m_windows.find(handle);
  return it == m_windows.end() ? nullptr : &it->second;
}

WindowHandle HeadlessUi::FindTopLevelWindow(const std::string& className, const std::string& title) const {
  // Own windows are searched first, then foreign ones under their lock; 0 means no match.
  for (const auto& [handle, window] : m_windows)
    if (window.spec.className == className && window.caption == title) return handle;
  std::lock_guard lock(m_foreignMutex);
  for (const auto& [handle, window] : m_foreign)
    if (window.className == className && window.title == title) return handle;
  return 0;
}

WindowHandle HeadlessUi::AddForeignWindow(const std::string& className, const std::string& title,
                                          ForeignProcedure procedure, WindowOwner owner) {
  std::lock_guard lock(m_foreignMutex);
  const WindowHandle handle = m_nextHandle;
  m_nextHandle += 4;
  m_foreign[handle] = {className, title, std::move(procedure), std::move(owner)};
  return handle;
}

WindowHandle HeadlessUi::FindWindow(const std::string& className) const {
  // Searches only own windows, by class alone, returning the first one found.
  for (const auto& [handle, window] : m_windows)
    if (window.spec.className == className) return handle;
  return 0;
}

}  // namespace pontiro
