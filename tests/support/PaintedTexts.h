#pragma once
// What a control shows as text: the texts it draws when it paints itself, in drawing order.
#include <string>
#include <vector>

#include "platform/headless/HeadlessTextPainter.h"
#include "ui/Bitmap.h"
#include "ui/Canvas.h"
#include "ui/Control.h"

namespace pontiro {

inline std::vector<std::string> PaintedTexts(Control& control) {
  HeadlessTextPainter painter;
  Bitmap bitmap(control.Width(), control.Height());
  Canvas canvas(bitmap, painter);
  control.Paint(canvas);
  std::vector<std::string> texts;
  for (const auto& call : painter.Calls()) texts.push_back(call.text);
  return texts;
}

}  // namespace pontiro
