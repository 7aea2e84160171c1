/*
 * Draws the control's text centred on one line.
 */
#include "skin/KvCaption.h"

#include "ui/TextPainter.h"

namespace pontiro {

void KvCaption::Draw(KvCustomControl& control, Color color) {
  Rect rect = m_textBounds;
  // One-shot: clearing the flag here means only the drawing right after a pressed look is shifted.
  if (m_sunkenPending) {
    m_sunkenPending = false;
    rect.left += m_dispX;
    rect.top += m_dispY;
  }
  Canvas canvas = control.SurfaceCanvas();
  canvas.SetBackgroundTransparent(true);
  const Font previous = canvas.SelectFont(control.GetFont());
  const ControlHost* host = control.Host();
  // Without a host, only the low 24 bits of the colour are used.
  canvas.SetTextColor(host ? host->Colors().Resolve(color) : (color & 0x00FFFFFF));
  canvas.DrawText(rect, control.Text(), kDrawTextCenter | kDrawTextVCenter | kDrawTextSingleLine);
  canvas.SelectFont(previous);
}

}  // namespace pontiro
