#pragma once
// The one lock over the link switch: link preparation, link withdrawal and the incoming-folder
// switch run under it, on whichever thread. It is recursive because switching the incoming
// folder on prepares the link from inside the switch. Nothing done while holding it may wait for
// the user-interface thread, which itself takes it for "Connect" and the power events.
#include <chrono>
#include <mutex>

namespace pontiro {

class LinkSwitch {
 public:
  using Lock = std::unique_lock<std::recursive_timed_mutex>;

  [[nodiscard]] Lock Hold() { return Lock(m_mutex); }
  // Holds the switch unless it stays taken for longer than `wait`; the lock then owns nothing.
  [[nodiscard]] Lock TryHold(std::chrono::milliseconds wait) { return Lock(m_mutex, wait); }

 private:
  std::recursive_timed_mutex m_mutex;
};

}  // namespace pontiro
