/*
 * Holds the state pictures and a shape region. ShowBitmap records the requested state and shows it
 * or a substitute. Each picture change reaches BitmapChanged, which reshows the current state or,
 * for the raised picture, resizes the surface and bounds and rebuilds the shape. It then passes
 * the change to picture 0's earlier handler. The shape serves HitTest and may cut the window.
 */
#include "skin/KvCustomControl.h"

#include <algorithm>

namespace pontiro {

KvCustomControl::KvCustomControl(Control* parent, bool clicksDisabled, int stateCount)
    : KvControl(parent, clicksDisabled), m_pictures(*this, stateCount, [this] { Control::Repaint(); }) {
  m_pictures.Picture(0).Assign(nullptr);
  // Saved before the loop replaces it, so BitmapChanged can still pass changes on.
  m_savedPictureChange = m_pictures.Picture(0).OnChange();
  for (int i = 0; i < m_pictures.StateCount(); ++i) {
    m_pictures.Picture(i).SetOnChange([this](Bitmap& changed) { BitmapChanged(changed); });
  }
}

KvCustomControl::~KvCustomControl() {
  // Detached so a picture that changes later calls no handler bound to this object.
  for (int i = 0; i < m_pictures.StateCount(); ++i) m_pictures.Picture(i).SetOnChange(nullptr);
}

void KvCustomControl::ShowBitmap(int index) {
  m_currentState = index;
  while (index != 0 && m_pictures.Picture(index).IsEmpty()) index = Substitute(index);
  m_pictures.Show(index);
}

void KvCustomControl::SetTransparent(bool transparent) {
  if (transparent == m_pictures.Transparent()) return;
  m_pictures.SetTransparent(transparent);
  UpdateShape();
}

void KvCustomControl::SetTransparentColor(Color color) {
  const Color before = m_pictures.TransparentColor();
  m_pictures.SetTransparentColor(color);
  if (m_pictures.TransparentColor() != before) UpdateShape();
}

bool KvCustomControl::CanResize(int& width, int& height) {
  const bool answer = KvControl::CanResize(width, height);
  // With a raised picture, every size request becomes the pictures' size.
  if (m_pictures.Picture(0).IsEmpty()) return answer;
  width = m_pictures.Width();
  height = m_pictures.Height();
  return true;
}

void KvCustomControl::HostAttached() {
  // Dialogs set their controls up before they reach a window, system colours included.
  if (m_pictures.ResolveTransparentColor()) UpdateShape();
}

void KvCustomControl::Repaint() {
  m_pictures.Refresh();
  Control::Repaint();
}

void KvCustomControl::Paint(Canvas& canvas) {
  const Bitmap& surface = m_pictures.Surface();
  if (!Transparent()) {
    canvas.Draw(0, 0, surface);
    return;
  }
  // The window is cut at these pixels already; skipping them keeps a region-less host right too.
  canvas.DrawTransparent(0, 0, surface, TransparentColor());
}

void KvCustomControl::UpdateShape() {
  const Bitmap& raised = m_pictures.Picture(0);
  if (!Transparent()) {
    m_shape.SetRectangle(0, 0, Width(), Height());
  } else if (raised.IsEmpty()) {
    m_shape.SetEmpty();
  } else {
    m_shape.ExcludeColor(raised, TransparentColor());
  }
  // Only a transparent control with a raised picture gets a window region.
  if (!Transparent() || raised.IsEmpty()) {
    SetWindowRegion(std::nullopt, true);
  } else {
    m_shape.ApplyToWindow(*this, true);
  }
}

int KvCustomControl::IndexOfPicture(const Bitmap& bitmap) const {
  for (int i = 0; i < m_pictures.StateCount(); ++i) {
    if (&m_pictures.Picture(i) == &bitmap) return i;
  }
  return -1;
}

void KvCustomControl::BitmapChanged(Bitmap& changed) {
  const int index = IndexOfPicture(changed);
  // For any other state, the control reshows only if it is the requested one, so a filled or
  // emptied picture swaps with its substitute.
  if (index != 0) {
    if (index == m_currentState) ShowBitmap(index);
    if (m_savedPictureChange) m_savedPictureChange(changed);
    return;
  }
  m_pictures.Resize(changed.Width(), changed.Height());
  Repaint();
  if (m_savedPictureChange) m_savedPictureChange(changed);
  // An empty raised picture keeps the current bounds.
  if (!changed.IsEmpty()) SetBounds(Left(), Top(), changed.Width(), changed.Height());
  UpdateShape();
}

void KvCustomControl::AssignPicture(const Bitmap* bitmap, int index) {
  // The raised picture's transparent colour becomes the control's.
  if (index == 0 && bitmap) SetTransparentColor(bitmap->TransparentColor());
  m_pictures.Assign(bitmap, index);
}

}  // namespace pontiro
