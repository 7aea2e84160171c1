/*
 * Draws the label's text in its font and font colour, with the wrap and alignment flags the canvas
 * takes.
 */
#include "ui/Label.h"

namespace pontiro {

void Label::Paint(Canvas& canvas) {
  canvas.SetBackgroundTransparent(true);
  canvas.SelectFont(GetFont());
  const ControlHost* host = Host();
  // The font colour may be a system colour, which only the host can resolve; without a host the
  // raw value is used.
  canvas.SetTextColor(host ? host->Colors().Resolve(static_cast<Color>(GetFont().color)) : static_cast<Color>(GetFont().color));
  unsigned flags = m_wordWrap ? kDrawTextWordBreak : kDrawTextSingleLine;
  if (m_alignment == Alignment::Right) flags |= kDrawTextRight;
  canvas.DrawText({0, 0, Width(), Height()}, Text(), flags);
}

void Label::SetAlignment(Alignment alignment) {
  if (alignment == m_alignment) return;
  m_alignment = alignment;
  Repaint();
}

void Label::SetWordWrap(bool wrap) {
  if (wrap == m_wordWrap) return;
  m_wordWrap = wrap;
  Repaint();
}

}  // namespace pontiro
