#include "platform/win32/Win32MessageBoxes.h"

#include "platform/win32/Win32Api.h"

namespace pontiro {

namespace {

UINT IconStyle(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Error: return MB_ICONERROR;
    case MessageIcon::Warning: return MB_ICONWARNING;
    case MessageIcon::Information: return MB_ICONINFORMATION;
    case MessageIcon::Question: return MB_ICONQUESTION;
    case MessageIcon::None: break;
  }
  return 0;
}

UINT ButtonStyle(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::OkCancel: return MB_OKCANCEL;
    case MessageButtons::YesNo: return MB_YESNO;
    case MessageButtons::Ok: break;
  }
  return MB_OK;
}

}  // namespace

MessageResult Win32MessageBoxes::Show(const std::string& text, const std::string& caption, MessageIcon icon,
                                      MessageButtons buttons) {
  // A quit already asked for (a box at shutdown) would end the box's own message loop at once:
  // it is taken off the queue while the box is up and asked for again afterwards.
  MSG quit{};
  const bool quitting = ::PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
  // Without an owner, MB_TASKMODAL keeps the program's own windows disabled while the box is up.
  const int answer = ::MessageBoxA(nullptr, text.c_str(), caption.c_str(),
                                   IconStyle(icon) | ButtonStyle(buttons) | MB_TASKMODAL);
  if (quitting) ::PostQuitMessage(static_cast<int>(quit.wParam));
  switch (answer) {
    case IDOK: return MessageResult::Ok;
    case IDYES: return MessageResult::Yes;
    case IDNO: return MessageResult::No;
    default: return MessageResult::Cancel;
  }
}

}  // namespace pontiro
