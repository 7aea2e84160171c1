#pragma once
// A deterministic stand-in for the system's text drawing: every character is a solid cell of
// half the font height by the font height, in the text colour, laid out as the flags say. Each
// call is recorded so that tests can check rectangle, colour and centring.
#include <string>
#include <vector>

#include "ui/TextPainter.h"

namespace pontiro {

class HeadlessTextPainter : public TextPainter {
 public:
  struct Call {
    Rect rect;
    std::string text;
    Font font;
    Color color;
    bool transparent;
    unsigned flags;
    Rect ink;  // where the cells went
  };

  static int CellWidth(const Font& font);
  static int CellHeight(const Font& font);

  void DrawText(Bitmap& target, const Rect& rect, const std::string& text, const Font& font, Color color,
                bool transparent, Color background, unsigned flags) override;

  const std::vector<Call>& Calls() const { return m_calls; }
  void ClearCalls() { m_calls.clear(); }

 private:
  std::vector<Call> m_calls;
};

}  // namespace pontiro
