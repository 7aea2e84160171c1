#pragma once
// The skinned scroll bar: a brick whose pictures draw the track, with an indicator (the thumb)
// that the pointer drags along one axis. The position runs from 0 to Length in pixels of
// travel; at position 0 the indicator is centred on Origin.
#include <functional>

#include "skin/KvBrick.h"
#include "ui/Image.h"

namespace pontiro {

enum class KvBarKind { Horizontal = 0, Vertical = 1 };

class KvBar;

class KvBarOrigin {
 public:
  explicit KvBarOrigin(KvBar& bar) : m_bar(bar) {}
  KvBarOrigin(const KvBarOrigin&) = delete;
  KvBarOrigin& operator=(const KvBarOrigin&) = delete;

  int X() const { return m_x; }
  int Y() const { return m_y; }
  void SetX(int x);
  void SetY(int y);
  // Copies X and Y and places this origin's bar's indicator once.
  void Assign(const KvBarOrigin& other);

 private:
  KvBar& m_bar;
  int m_x = 0, m_y = 0;
};

class KvBar : public KvBrick {
 public:
  explicit KvBar(Control* parent);

  const Bitmap& Indicator() const { return m_indicator.Picture(); }
  void SetIndicator(const Bitmap& picture);
  int Length() const { return m_length; }
  // None of these setters holds ScrollPos to 0 .. Length; only dragging does.
  void SetLength(int length);
  int ScrollPos() const { return m_scrollPos; }
  void SetScrollPos(int position);
  KvBarKind Kind() const { return m_kind; }
  void SetKind(KvBarKind kind);
  KvBarOrigin& Origin() { return m_origin; }
  void SetOrigin(const KvBarOrigin& origin) { m_origin.Assign(origin); }
  bool Dragging() const { return m_dragging; }
  // The indicator's box in the bar's coordinates.
  Rect IndicatorBounds() const { return m_indicator.BoundsRect(); }
  void LocateIndicator();

  virtual void StartScroll();
  // A drag step is about to move the indicator to `position`; the handler may change it.
  virtual void Scroll(int& position, bool increasing);
  virtual void EndScroll();
  // The indicator is about to be placed at `coordinate` along the bar's axis.
  virtual void Indicate(int& coordinate);

  void MouseDown(MouseButton button, int x, int y) override;
  void MouseMove(int x, int y) override;
  void MouseUp(MouseButton button, int x, int y) override;
  void WMCaptureChanged() override;
  void Repaint() override;

  std::function<void(Control&)> OnStartScroll, OnEndScroll;
  std::function<void(Control&, int&, bool)> OnScroll;
  std::function<void(Control&, int&)> OnIndicate;

 private:
  void StopDragging();

  // The indicator lets the pointer through, so presses and moves on it reach the bar, in the
  // bar's coordinates, and the bar's capture covers the whole drag.
  Image m_indicator;
  int m_length = 20;
  int m_scrollPos = 0;
  bool m_dragging = false;
  int m_lastX = 0, m_lastY = 0;
  KvBarKind m_kind = KvBarKind::Horizontal;
  KvBarOrigin m_origin;
};

}  // namespace pontiro
