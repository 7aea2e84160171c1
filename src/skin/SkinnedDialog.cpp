/*
 * Shared setup for the skinned dialogs: the window spec, the tab order and the font character set.
 */
#include "skin/SkinnedDialog.h"

namespace pontiro {

WindowSpec CentredDialogSpec(const UiPlatform& ui, const std::string& className, const std::string& caption, int width,
                             int height) {
  const Rect screen = ui.ScreenBounds();
  // Integer halves of the spare screen space; a 1920-wide screen and a 400-wide dialog give left =
  // 760.
  const int left = (screen.Width() - width) / 2;
  const int top = (screen.Height() - height) / 2;
  return {className, caption, Rect{left, top, left + width, top + height}, true};
}

void SetTabOrders(std::initializer_list<Control*> controls) {
  int order = 0;
  // The list order is the tab order, so the first control gets 0.
  for (Control* control : controls) control->SetTabOrder(order++);
}

void UseShiftJis(Form& form, std::initializer_list<Control*> controls) {
  Font font = form.GetFont();
  font.charset = kShiftJisCharset;
  form.SetFont(font);
  for (Control* control : controls) {
    Font own = control->GetFont();
    own.charset = kShiftJisCharset;
    control->SetFont(own);
  }
}

}  // namespace pontiro
