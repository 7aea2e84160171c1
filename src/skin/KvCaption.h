#pragma once
// The caption of a skinned control: one line centred in a text rectangle on the control's
// surface, over its state picture, moved by (dispX, dispY) on the left and top edges for the
// one drawing that follows a pressed look.
#include "skin/KvCustomControl.h"
#include "ui/Geometry.h"

namespace pontiro {

class KvCaption {
 public:
  void SetDisp(int dx, int dy) {
    m_dispX = dx;
    m_dispY = dy;
  }
  void SetTextBounds(int x, int y, int width, int height) { m_textBounds = {x, y, x + width, y + height}; }
  const Rect& TextBounds() const { return m_textBounds; }
  // The pressed look was just shown: the next drawing is displaced.
  void MarkSunken() { m_sunkenPending = true; }
  // Draws the control's text in `color` (system colours are resolved here).
  void Draw(KvCustomControl& control, Color color);

 private:
  int m_dispX = 2;
  int m_dispY = 2;
  bool m_sunkenPending = false;
  Rect m_textBounds;
};

}  // namespace pontiro
