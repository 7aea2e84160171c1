#pragma once
// A skinned control that gives each look a picture: it shows the state picture a look asks for
// (or a substitute when that one is empty), keeps the size of its raised picture, and can cut
// its window to that picture's non-transparent pixels.
#include <functional>

#include "skin/KvControl.h"
#include "skin/TBmpLEDCtrl.h"
#include "skin/WinRegion.h"

namespace pontiro {

class KvCustomControl : public KvControl {
 public:
  KvCustomControl(Control* parent, bool clicksDisabled, int stateCount);
  ~KvCustomControl() override;

  virtual void ShowBitmap(int index);
  virtual int Substitute(int index) { (void)index; return 0; }
  bool Transparent() const { return m_pictures.Transparent(); }
  virtual void SetTransparent(bool transparent);
  Color TransparentColor() const { return m_pictures.TransparentColor(); }
  virtual void SetTransparentColor(Color color);

  void ShowRaised() override { ShowBitmap(0); }
  bool HitTest(int x, int y) const override { return m_shape.Contains(x, y); }
  bool CanResize(int& width, int& height) override;
  void Resized() override { UpdateShape(); }
  void Repaint() override;
  void HostAttached() override;
  bool EraseBackground() override { return true; }
  void Paint(Canvas& canvas) override;

  const Bitmap& GetPicture(int index) const { return m_pictures.Picture(index); }
  Bitmap& GetPicture(int index) { return m_pictures.Picture(index); }
  void AssignPicture(const Bitmap* bitmap, int index);
  int CurrentState() const { return m_currentState; }
  int StateCount() const { return m_pictures.StateCount(); }
  Canvas SurfaceCanvas() { return m_pictures.SurfaceCanvas(); }
  const Bitmap& Surface() const { return m_pictures.Surface(); }
  const Region& Shape() const { return m_shape.Get(); }
  void UpdateShape();

 protected:
  TBmpLEDCtrl& Pictures() { return m_pictures; }
  // Every state picture's change notification. A subclass that takes it over passes it on here.
  virtual void BitmapChanged(Bitmap& changed);
  // The index of a state picture, or -1 for a bitmap that is none of them.
  int IndexOfPicture(const Bitmap& bitmap) const;

 private:

  TBmpLEDCtrl m_pictures;
  int m_currentState = 0;
  WinRegion m_shape;
  std::function<void(Bitmap&)> m_savedPictureChange;
};

}  // namespace pontiro
