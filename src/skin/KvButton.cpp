#include "skin/KvButton.h"

namespace pontiro {

KvButton::KvButton(Control* parent) : KvCustomControl(parent, false, 4), m_appearance(*this, 0) { SetTabStop(true); }

void KvButton::Click() {
  // A button with ModalResult 0 resets its form's modal result, as the dialogs expect.
  if (ControlHost* host = Host()) host->SetModalResult(m_modalResult);
  KvCustomControl::Click();
}

void KvButton::KeyPress(char& key) {
  KvCustomControl::KeyPress(key);
  if (key == ' ') Click();
}

}  // namespace pontiro
