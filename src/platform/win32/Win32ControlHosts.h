#pragma once
// Puts control trees into forms' windows on the real system.
#include "platform/win32/Win32Api.h"
#include "ui/ControlHosts.h"

namespace pontiro {

class Win32ControlHosts : public ControlHosts {
 public:
  explicit Win32ControlHosts(HINSTANCE instance) : m_instance(instance) {}
  std::unique_ptr<ControlHost> Attach(Control& root, WindowHandle window,
                                      std::function<void(int)> modalResult) override;

 private:
  HINSTANCE m_instance;
};

}  // namespace pontiro
