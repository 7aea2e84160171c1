#pragma once
// What a tree of controls needs from the window that holds it: keyboard focus, mouse capture,
// repainting, window regions, the form's modal result.
#include <optional>

#include "ui/Region.h"
#include "ui/SystemColors.h"
#include "ui/TextPainter.h"

namespace pontiro {

class Control;

class ControlHost {
 public:
  virtual ~ControlHost() = default;
  virtual Control* FocusedControl() const = 0;
  // Moves the focus; the control losing it hears DoExit, the one gaining it DoEnter.
  virtual void SetFocusedControl(Control* control) = 0;
  virtual Control* CaptureControl() const = 0;
  // nullptr releases the capture. A holder that loses the capture hears CaptureLost, also when
  // it releases the capture itself (as the system's capture-changed message does).
  virtual void SetCaptureControl(Control* control) = 0;
  virtual void Invalidate(Control& control) = 0;
  virtual void WindowRegionChanged(Control& control, bool redraw) = 0;
  virtual void BoundsChanged(Control& control) = 0;
  virtual void EnabledChanged(Control& control) = 0;
  // A control that the system shows with its own control changed its text or check state.
  virtual void NativeStateChanged(Control& control) { (void)control; }
  // The control goes away with its descendants (they lose their parent and so their host): the
  // host forgets all of them as focus, capture or press target.
  virtual void ControlRemoved(Control& control) = 0;
  virtual void SetModalResult(int result) = 0;
  virtual TextPainter& Text() = 0;
  virtual const SystemColors& Colors() const = 0;
};

}  // namespace pontiro
