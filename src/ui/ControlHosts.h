#pragma once
// Puts a tree of controls into a form's window, so that a dialog's controls are painted, cut
// and driven by the system. The returned host lives as long as the tree stays in the window.
#include <functional>
#include <memory>

#include "ui/Control.h"
#include "ui/ControlHost.h"
#include "ui/Message.h"

namespace pontiro {

class ControlHosts {
 public:
  virtual ~ControlHosts() = default;
  // The root control stands for the window's client area. A button's modal result reaches the
  // form through `modalResult`.
  virtual std::unique_ptr<ControlHost> Attach(Control& root, WindowHandle window,
                                              std::function<void(int)> modalResult) = 0;
};

}  // namespace pontiro
