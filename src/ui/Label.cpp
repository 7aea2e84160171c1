#include "ui/Label.h"

namespace pontiro {

void Label::Paint(Canvas& canvas) {
  canvas.SetBackgroundTransparent(true);
  canvas.SelectFont(GetFont());
  const ControlHost* host = Host();
  canvas.SetTextColor(host ? host->Colors().Resolve(static_cast<Color>(GetFont().color)) : static_cast<Color>(GetFont().color));
  canvas.DrawText({0, 0, Width(), Height()}, Text(), kDrawTextSingleLine);
}

}  // namespace pontiro
