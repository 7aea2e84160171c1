#include "platform/headless/HeadlessControlHosts.h"

namespace pontiro {
namespace {

// Forgets itself in the registry when the tree leaves the window.
class RegisteredHost : public HeadlessControlHost {
 public:
  RegisteredHost(Control& root, std::map<WindowHandle, HeadlessControlHost*>& hosts, WindowHandle window)
      : HeadlessControlHost(root), m_hosts(hosts), m_window(window) {
    m_hosts[window] = this;
  }
  ~RegisteredHost() override {
    auto it = m_hosts.find(m_window);
    if (it != m_hosts.end() && it->second == this) m_hosts.erase(it);
  }

 private:
  std::map<WindowHandle, HeadlessControlHost*>& m_hosts;
  WindowHandle m_window;
};

}  // namespace

std::unique_ptr<ControlHost> HeadlessControlHosts::Attach(Control& root, WindowHandle window,
                                                         std::function<void(int)> modalResult) {
  auto host = std::make_unique<RegisteredHost>(root, m_hosts, window);
  host->OnModalResult(std::move(modalResult));
  return host;
}

HeadlessControlHost* HeadlessControlHosts::HostOf(WindowHandle window) const {
  auto it = m_hosts.find(window);
  return it == m_hosts.end() ? nullptr : it->second;
}

}  // namespace pontiro
