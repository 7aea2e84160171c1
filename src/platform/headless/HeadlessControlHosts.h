#pragma once
// Hosts control trees in memory; tests reach each tree's host by its window to drive input.
#include <map>

#include "platform/headless/HeadlessControlHost.h"
#include "ui/ControlHosts.h"

namespace pontiro {

class HeadlessControlHosts : public ControlHosts {
 public:
  std::unique_ptr<ControlHost> Attach(Control& root, WindowHandle window,
                                      std::function<void(int)> modalResult) override;
  // The host last attached to the window, or none.
  HeadlessControlHost* HostOf(WindowHandle window) const;

 private:
  std::map<WindowHandle, HeadlessControlHost*> m_hosts;
};

}  // namespace pontiro
