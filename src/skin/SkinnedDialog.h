#pragma once
// What every skinned dialog of the program does alike: a borderless window centred on the
// screen, its tree of controls put into that window, and the Japanese character set for the
// captions a dialog translates.
#include <initializer_list>
#include <memory>
#include <string>

#include "ui/ControlHosts.h"
#include "ui/Form.h"

namespace pontiro {

// A borderless window of the class, client area width x height, centred on the screen.
WindowSpec CentredDialogSpec(UiPlatform& ui, const std::string& className, const std::string& caption, int width,
                             int height);

// Puts the dialog's controls into its window; a button's modal result becomes the form's.
std::unique_ptr<ControlHost> AttachDialogControls(ControlHosts& hosts, Control& root, Form& form);

// The form's font and each control's font get the Shift-JIS character set (128).
void UseShiftJis(Form& form, std::initializer_list<Control*> controls);

}  // namespace pontiro
