#pragma once
// Puts a tree of controls into a form's window, so that a dialog's controls are painted, cut
// and driven by the system. The returned host lives as long as the tree stays in the window.
#include <memory>

#include "ui/Control.h"
#include "ui/ControlHost.h"
#include "ui/Message.h"

namespace pontiro {

class ControlHosts {
 public:
  virtual ~ControlHosts() = default;
  // The root control stands for the window's client area.
  virtual std::unique_ptr<ControlHost> Attach(Control& root, WindowHandle window) = 0;
};

}  // namespace pontiro
