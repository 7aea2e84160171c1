#pragma once
// Drawing onto a bitmap: copies, stretched copies, fills, and text through the platform.
#include <span>
#include <string>

#include "ui/Bitmap.h"
#include "ui/Font.h"
#include "ui/Geometry.h"
#include "ui/TextPainter.h"

namespace pontiro {

class Canvas {
 public:
  Canvas(Bitmap& target, TextPainter& text) : m_target(target), m_text(text) {}

  Bitmap& Target() { return m_target; }

  // Plain copy of the whole source with its top-left at (x, y), clipped to the target.
  void Draw(int x, int y, const Bitmap& source);
  // Like Draw, but pixels of the colour `key` leave the target as it is.
  void DrawTransparent(int x, int y, const Bitmap& source, Color key);
  // Nearest-pixel stretch of the whole source into `box`.
  void StretchDraw(const Rect& box, const Bitmap& source);
  void FillRect(const Rect& box, Color color);
  // The interior of a closed polygon by the alternate (even-odd) rule. A pixel belongs when the
  // point just below and right of its top-left corner lies inside, so left and top edges are
  // filled and right and bottom edges are not, as the system's polygon fill does.
  void FillPolygon(std::span<const Point> points, Color color);
  // One-pixel lines from point to point, each without its last pixel, as the system's line
  // drawing does; `closed` adds the line back to the first point.
  void Polyline(std::span<const Point> points, Color color, bool closed);
  // The pixels whose centre lies inside the ellipse inscribed in `box`.
  void FillEllipse(const Rect& box, Color color);

  void SetBackgroundTransparent(bool transparent) { m_transparent = transparent; }
  bool BackgroundTransparent() const { return m_transparent; }
  void SetBrushColor(Color color) { m_brush = color; }
  // Selects a font and answers the one selected before.
  Font SelectFont(const Font& font);
  const Font& CurrentFont() const { return m_font; }
  void SetTextColor(Color color) { m_textColor = color; }
  Color TextColor() const { return m_textColor; }
  void DrawText(const Rect& rect, const std::string& text, unsigned flags);

 private:
  Bitmap& m_target;
  TextPainter& m_text;
  Font m_font;
  Color m_textColor = 0;
  Color m_brush = 0xFFFFFF;
  bool m_transparent = false;
};

}  // namespace pontiro
