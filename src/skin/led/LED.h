#pragma once
// LEDs: figures with a number of states. Asking for the state an LED already has does nothing;
// a new state draws the LED at once.
#include "skin/led/Figure.h"
#include "ui/Assertion.h"
#include "ui/Color.h"

namespace pontiro {

class LED : public virtual Figure {
 public:
  virtual int StateCount() const = 0;
  int State() const { return m_state; }
  // New unlit and lit colours for the LED's shapes; takes effect at the next drawing.
  virtual void Recolor(Color dark, Color light) { (void)dark, (void)light; }
  void SetState(int state) {
    KV_ASSERT(state >= 0 && state < StateCount());
    if (state == m_state) return;
    m_state = state;
    StateChanged();
    Draw();
  }

 protected:
  // Passes the new state on (to parts, to a fill colour) before the LED draws itself.
  virtual void StateChanged() {}
  // Sets the state without drawing, for LEDs being built.
  void InitState(int state) { m_state = state; }

 private:
  int m_state = 0;
};

class ScalableLED : public LED, public ScalableFigure {};

}  // namespace pontiro
