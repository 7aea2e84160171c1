#pragma once
// What the program's skinned dialogs share besides their frame: a borderless window centred on
// the screen, and the Japanese character set for the form and its captioned controls.
#include <initializer_list>
#include <string>

#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/UiPlatform.h"

namespace pontiro {

WindowSpec CentredDialogSpec(const UiPlatform& ui, const std::string& className, const std::string& caption, int width,
                             int height);

// Tab order 0, 1, 2, ... in the order given.
void SetTabOrders(std::initializer_list<Control*> controls);

// Character set 128 (Shift-JIS) for the form's font and each control's own font.
void UseShiftJis(Form& form, std::initializer_list<Control*> controls);

}  // namespace pontiro
