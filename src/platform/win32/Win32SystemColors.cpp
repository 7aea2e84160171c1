/*
 * Returns GetSysColor's current value for each index, cast to Color.
 */
#include "platform/win32/Win32SystemColors.h"

#include "platform/win32/Win32Api.h"

namespace pontiro {

Color Win32SystemColors::Lookup(int index) const { return static_cast<Color>(::GetSysColor(index)); }

}  // namespace pontiro
