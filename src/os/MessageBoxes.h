/*
 * Declares the interface that shows an ownerless message box and reports which button closed it.
 */
#pragma once
// Message boxes with no owner window.
#include <string>

namespace pontiro {

enum class MessageIcon { None, Error, Warning, Information, Question };
enum class MessageButtons { Ok, OkCancel, YesNo };
// The values match the system's dialog result codes IDOK, IDCANCEL, IDYES and IDNO.
enum class MessageResult { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual MessageResult Show(const std::string& text, const std::string& caption, MessageIcon icon,
                             MessageButtons buttons) = 0;
};

}  // namespace pontiro
