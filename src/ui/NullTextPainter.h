#pragma once
// Draws no text: for surfaces that are not yet on a window whose platform could draw it.
#include "ui/TextPainter.h"

namespace pontiro {

class NullTextPainter : public TextPainter {
 public:
  void DrawText(Bitmap&, const Rect&, const std::string&, const Font&, Color, bool, Color, unsigned) override {}
};

}  // namespace pontiro
