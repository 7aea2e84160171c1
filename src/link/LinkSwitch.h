#pragma once
// The one lock over the link switch: link preparation, link withdrawal and the incoming-folder
// switch run under it, on whichever thread. It is recursive because switching the incoming
// folder on prepares the link from inside the switch. Nothing done while holding it may wait for
// the user-interface thread, which itself takes it for "Connect" and the power events.
#include <mutex>

namespace pontiro {

class LinkSwitch {
 public:
  [[nodiscard]] std::unique_lock<std::recursive_mutex> Hold() { return std::unique_lock(m_mutex); }

 private:
  std::recursive_mutex m_mutex;
};

}  // namespace pontiro
