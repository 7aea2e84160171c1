#pragma once
// The system's font for a portable font record.
#include "platform/win32/GdiGuards.h"
#include "ui/Font.h"

namespace pontiro {

// A record of another character set than the face's own (Japanese texts name "Arial" with the
// Shift-JIS set) leaves the face to the system's font mapper, which may take a face of that set
// that has no Latin letters (a CJK fallback font): the ASCII in such texts would come out as
// empty boxes. Then the first face of the set that has the Latin letters is taken instead.
GdiObjectGuard CreateGdiFont(const Font& font, DWORD quality);

}  // namespace pontiro
