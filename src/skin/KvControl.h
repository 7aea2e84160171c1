#pragma once
// A windowed control that turns pointer, keyboard, focus and enable events into requests for a
// look (raised, sunken, focused which doubles as hover, disabled); subclasses draw the looks.
#include <functional>

#include "ui/Control.h"

namespace pontiro {

class KvControl : public Control {
 public:
  KvControl(Control* parent, bool clicksDisabled);

  virtual bool GetChecked() const { return false; }
  virtual void SetChecked(bool checked) { (void)checked; }
  virtual void ShowRaised() {}
  virtual void ShowDisabled() { ShowRaised(); }
  virtual void ShowFocused() { ShowRaised(); }
  virtual void ShowSunken() { ShowRaised(); }
  virtual bool HitTest(int x, int y) const { return x >= 0 && x < Width() && y >= 0 && y < Height(); }
  virtual void WMCaptureChanged();

  bool ShowMouseOver() const { return m_showMouseOver; }
  void SetShowMouseOver(bool value);
  bool ClicksDisabled() const { return m_clicksDisabled; }
  void SetClicksDisabled(bool value);

  bool MouseInside() const { return m_mouseInside; }
  bool KeyPressed() const { return m_keyPressed; }
  bool MousePressed() const { return m_mousePressed; }
  bool ButtonHeld() const { return m_buttonHeld; }

  void SetEnabled(bool enabled) override;
  void MouseDown(MouseButton button, int x, int y) override;
  void MouseMove(int x, int y) override;
  void MouseUp(MouseButton button, int x, int y) override;
  void KeyDown(int& key) override;
  void KeyUp(int& key) override;
  void DoEnter() override;
  void DoExit() override;
  void CaptureLost() override { WMCaptureChanged(); }
  // Only a pointer over the control needs the capture after a release, to hear it leave.
  bool KeepsCaptureAfterPress() const override { return m_mouseInside; }

  std::function<void(Control&)> OnMouseEnter, OnMouseLeave;

 private:
  bool Pressed() const { return m_keyPressed || m_mousePressed; }
  bool Hot() const { return m_showMouseOver && m_mouseInside; }
  void Press();
  void ShowReleased();
  void PointerCameInside();
  void PointerWentOutside();
  void CancelPress();
  void CancelHover();

  bool m_showMouseOver = true;
  bool m_mouseInside = false;
  bool m_keyPressed = false;
  bool m_mousePressed = false;
  bool m_buttonHeld = false;
  bool m_clicksDisabled;
};

}  // namespace pontiro
