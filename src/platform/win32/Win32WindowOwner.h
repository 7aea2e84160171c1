#pragma once
// Who runs a window of any program: its process's executable and its token's user.
#include "platform/win32/Win32Api.h"
#include "ui/UiPlatform.h"

namespace pontiro {

WindowOwner QueryWindowOwner(HWND window);

}  // namespace pontiro
