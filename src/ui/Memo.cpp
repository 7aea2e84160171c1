#include "ui/Memo.h"

namespace pontiro {

void Memo::SetText(const std::string& text) {
  if (text == Text()) return;
  Control::SetText(text);
  if (ControlHost* host = Host()) host->NativeStateChanged(*this);
}

// Headless only: on Windows the system's control paints itself.
void Memo::Paint(Canvas& canvas) {
  canvas.FillRect({0, 0, Width(), Height()}, 0xF0F0F0);
  canvas.SelectFont(GetFont());
  canvas.SetBackgroundTransparent(true);
  canvas.SetTextColor(0);
  canvas.DrawText({2, 1, Width() - 2, Height()}, Text(), kDrawTextWordBreak);
}

}  // namespace pontiro
