#include "skin/KvCheckBox.h"

namespace pontiro {

KvCheckBox::KvCheckBox(Control* parent) : KvCustomControl(parent, false, 12), m_appearance(*this) { SetTabStop(true); }

void KvCheckBox::SetState(KvCheckState state) {
  m_state = state;
  // The box keeps its look and changes its group.
  ShowChkboxBmp(CurrentState() % 4);
}

void KvCheckBox::ShowChkboxBmp(int look) {
  switch (m_state) {
    case cbChecked: ShowBitmap(look + 4); break;
    case cbGrayed: ShowBitmap(look + 8); break;
    default: ShowBitmap(look); break;
  }
}

void KvCheckBox::Click() {
  switch (m_state) {
    case cbUnchecked: SetState(m_allowGrayed ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
  }
  KvCustomControl::Click();
}

void KvCheckBox::KeyPress(char& key) {
  KvCustomControl::KeyPress(key);
  if (key == ' ') Click();
}

void KvCheckBox::BitmapChanged(Bitmap& changed) {
  // A group's raised picture that stands in for the look shown now is shown again.
  const int s = Substitute(CurrentState());
  if (s != 0 && IndexOfPicture(changed) == s) ShowBitmap(CurrentState());
  KvCustomControl::BitmapChanged(changed);
}

}  // namespace pontiro
