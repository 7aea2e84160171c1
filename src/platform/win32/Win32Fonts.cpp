/*
 * Turns a portable Font record into a GDI font. When the system's mapper picks a face without
 * Latin glyphs, it uses the first face of the same character set that has them, taken in name
 * order. CreateFace builds each LOGFONTW. A memory DC with the font selected lets FaceOf read the
 * face actually chosen and HasLatinLetters probe glyph indices. FacesOfCharset gathers the
 * candidates through the CollectFace callback.
 */
#include "platform/win32/Win32Fonts.h"

#include <algorithm>
#include <cwchar>
#include <set>
#include <string>

namespace pontiro {
namespace {

// HasLatinLetters passes only if every character here has a glyph in the selected face; the
// terminator is left out of the count.
constexpr wchar_t kLatinSample[] = L"0123456789:ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

GdiObjectGuard CreateFace(const Font& font, DWORD quality, const std::wstring& face) {
  LOGFONTW record{};
  record.lfHeight = font.height;
  record.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  record.lfUnderline = font.underline ? TRUE : FALSE;
  record.lfCharSet = font.charset;
  record.lfOutPrecision = OUT_DEFAULT_PRECIS;
  record.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  record.lfQuality = static_cast<BYTE>(quality);
  record.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  // The record starts zeroed and at most LF_FACESIZE - 1 characters are copied, so a long name is
  // cut short and still ends with a terminator.
  face.copy(record.lfFaceName, LF_FACESIZE - 1);
  return GdiObjectGuard(::CreateFontIndirectW(&record));
}

std::wstring Wide(const std::string& text) {
  // Face names are ASCII ("Arial", "MS UI Gothic").
  return std::wstring(text.begin(), text.end());
}

std::wstring FaceOf(HDC dc) {
  wchar_t face[LF_FACESIZE] = {};
  ::GetTextFaceW(dc, LF_FACESIZE, face);
  return face;
}

bool HasLatinLetters(HDC dc) {
  constexpr int kCount = static_cast<int>(std::size(kLatinSample)) - 1;
  WORD glyphs[kCount];
  // If the query fails, the face is taken to have the letters, and the caller keeps the font it
  // made.
  if (::GetGlyphIndicesW(dc, kLatinSample, kCount, glyphs, GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR) return true;
  return std::none_of(std::begin(glyphs), std::end(glyphs), [](WORD glyph) { return glyph == 0xFFFF; });
}

int CALLBACK CollectFace(const LOGFONTW* record, const TEXTMETRICW*, DWORD type, LPARAM data) {
  // Scalable, proportional faces for text; no vertical ("@") faces.
  if ((type & TRUETYPE_FONTTYPE) && (record->lfPitchAndFamily & 3) != FIXED_PITCH && record->lfFaceName[0] != L'@')
    reinterpret_cast<std::set<std::wstring>*>(data)->insert(record->lfFaceName);
  // Returning nonzero lets the enumeration go on through every face.
  return 1;
}

// The faces of the character set, in name order.
std::set<std::wstring> FacesOfCharset(HDC dc, BYTE charset) {
  std::set<std::wstring> faces;
  LOGFONTW wanted{};
  wanted.lfCharSet = charset;
  ::EnumFontFamiliesExW(dc, &wanted, CollectFace, reinterpret_cast<LPARAM>(&faces), 0);
  return faces;
}

}  // namespace

GdiObjectGuard CreateGdiFont(const Font& font, DWORD quality) {
  GdiObjectGuard created = CreateFace(font, quality, Wide(font.name));
  MemoryDcGuard dc(::CreateCompatibleDC(nullptr));
  // A failed font or DC returns the first font unchanged, even when it is empty.
  if (!created || !dc) return created;
  {
    SelectionGuard selection(dc.Get(), created.Get());
    // The face asked for, or one with Latin letters: nothing to choose.
    if (FaceOf(dc.Get()) == Wide(font.name) || HasLatinLetters(dc.Get())) return created;
  }
  for (const std::wstring& face : FacesOfCharset(dc.Get(), font.charset)) {
    GdiObjectGuard candidate = CreateFace(font, quality, face);
    if (!candidate) continue;
    SelectionGuard selection(dc.Get(), candidate.Get());
    // The face check rejects a candidate that the mapper replaced with some other face.
    if (FaceOf(dc.Get()) == face && HasLatinLetters(dc.Get())) return candidate;
  }
  return created;
}

}  // namespace pontiro
