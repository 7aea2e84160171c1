#pragma once
// The one lock over the link switch: link preparation, link withdrawal and the incoming-folder
// switch run under it, on whichever thread. It is recursive because switching the incoming
// folder on prepares the link from inside the switch. Nothing done while holding it may wait for
// the user-interface thread, which itself takes it for "Connect" and the power events.
#include <chrono>
#include <mutex>
#include <thread>

namespace pontiro {

class LinkSwitch {
 public:
  using Lock = std::unique_lock<std::recursive_mutex>;

  [[nodiscard]] Lock Hold() { return Lock(m_mutex); }
  // Holds the switch unless it stays taken for longer than `wait`; the lock then owns nothing.
  [[nodiscard]] Lock TryHold(std::chrono::milliseconds wait) {
    // Polled rather than a timed lock: the thread sanitizer does not see the timed lock's system
    // call and then takes every later unlock for a fault.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    Lock lock(m_mutex, std::try_to_lock);
    while (!lock.owns_lock() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      (void)lock.try_lock();
    }
    return lock;
  }

 private:
  std::recursive_mutex m_mutex;
};

}  // namespace pontiro
