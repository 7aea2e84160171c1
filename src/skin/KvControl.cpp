/*
 * Keeps flags for the pointer being inside, the left button being held, a mouse press and a key
 * press (Space or Enter). Either press shows the sunken look. The released look returns only when
 * neither press is in effect: focused if hovered or focused, raised otherwise. The control holds
 * the mouse capture while the pointer is over it, so it hears the move that leaves it. A lost
 * capture counts as leaving, and disabling or the flag setters cancel presses and hover first.
 */
#include "skin/KvControl.h"

namespace pontiro {
namespace {

bool IsPressKey(int key) { return key == kKeySpace || key == kKeyEnter; }

}  // namespace

KvControl::KvControl(Control* parent, bool clicksDisabled) : Control(parent), m_clicksDisabled(clicksDisabled) {}

void KvControl::Press() {
  if (!Focused() && TabStop()) SetFocus();
  ShowSunken();
}

void KvControl::ShowReleased() {
  if (Hot() || Focused()) {
    ShowFocused();
  } else {
    ShowRaised();
  }
}

void KvControl::PointerCameInside() {
  // The button is still held from a press inside, so coming back in restores the press.
  if (m_buttonHeld) {
    Press();
    m_mousePressed = true;
  } else if (m_showMouseOver && !Focused()) {
    ShowFocused();
  }
  m_mouseInside = true;
  if (OnMouseEnter) OnMouseEnter(*this);
}

void KvControl::PointerWentOutside() {
  m_mouseInside = false;
  if (m_mousePressed) {
    m_mousePressed = false;
    // Leaving during a mouse press drops that press, but a key press still held keeps the sunken
    // look. The early return skips OnMouseLeave.
    if (!m_keyPressed) ShowReleased();
    return;
  }
  if (!Focused() && m_showMouseOver) ShowRaised();
  if (OnMouseLeave) OnMouseLeave(*this);
}

void KvControl::MouseMove(int x, int y) {
  // Pointer tracking is only needed for a hover look or for clicks.
  if (m_showMouseOver || !m_clicksDisabled) {
    const bool hit = HitTest(x, y);
    if (hit && !m_mouseInside) {
      PointerCameInside();
      // Load-bearing: without the capture the control never hears the move that leaves it.
      if (!m_buttonHeld) SetMouseCapture(true);
    } else if (!hit && m_mouseInside) {
      PointerWentOutside();
      if (!m_buttonHeld) SetMouseCapture(false);
    }
  }
  Control::MouseMove(x, y);
}

void KvControl::MouseDown(MouseButton button, int x, int y) {
  if (button == MouseButton::Left && HitTest(x, y)) {
    if (!m_clicksDisabled) {
      m_buttonHeld = true;
      m_mousePressed = true;
      // A key press already shows the sunken look, so no second Press is needed.
      if (!m_keyPressed) Press();
    } else if (m_showMouseOver) {
      m_buttonHeld = true;
    }
  }
  Control::MouseDown(button, x, y);
}

void KvControl::MouseUp(MouseButton button, int x, int y) {
  if (button == MouseButton::Left) {
    if (!m_clicksDisabled) {
      if (m_mousePressed && !m_keyPressed) ShowReleased();
      m_mousePressed = false;
      // The button was released outside, so nothing over the control needs the capture any longer.
      if (m_buttonHeld && !HitTest(x, y)) SetMouseCapture(false);
    }
    m_buttonHeld = false;
  }
  Control::MouseUp(button, x, y);
}

void KvControl::WMCaptureChanged() {
  // Taking the capture away ends hover and any mouse press as if the pointer had left, and the
  // held button is forgotten.
  if (m_mouseInside || m_buttonHeld) PointerWentOutside();
  m_buttonHeld = false;
}

void KvControl::KeyDown(int& key) {
  if (!m_clicksDisabled && IsPressKey(key)) {
    m_keyPressed = true;
    if (!m_mousePressed) Press();
  }
  Control::KeyDown(key);
}

void KvControl::KeyUp(int& key) {
  if (!m_clicksDisabled && IsPressKey(key)) {
    if (!m_mousePressed) {
      if (m_keyPressed) ShowReleased();
      m_keyPressed = false;
    } else {
      // The mouse still holds the look; only forget the key, or the release of the mouse
      // button would leave the control looking pressed.
      m_keyPressed = false;
    }
  }
  Control::KeyUp(key);
}

void KvControl::DoEnter() {
  // Pressed or hovered controls keep their current look.
  if (!Pressed() && !Hot()) ShowFocused();
  Control::DoEnter();
}

void KvControl::DoExit() {
  // Losing focus ends a key press but keeps a mouse press, whose release comes through MouseUp.
  if (Pressed()) {
    if (!m_mousePressed) {
      ShowReleased();
      m_keyPressed = false;
    }
  } else if (!Hot()) {
    ShowRaised();
  }
  Control::DoExit();
}

void KvControl::CancelPress() {
  if (Pressed()) {
    ShowReleased();
    m_mousePressed = false;
    m_keyPressed = false;
  }
  if (m_buttonHeld) {
    m_buttonHeld = false;
    SetMouseCapture(false);
  }
}

void KvControl::CancelHover() {
  if (!m_mouseInside) return;
  m_mouseInside = false;
  if (!m_mousePressed) {
    if (!Focused() && m_showMouseOver) ShowRaised();
    SetMouseCapture(false);
  }
}

void KvControl::SetEnabled(bool enabled) {
  // Same state: no look change and no cancel.
  if (enabled == Enabled()) return;
  if (enabled) {
    ShowRaised();
  } else {
    CancelPress();
    CancelHover();
    // The system's press capture, which no flag above records (clicks disabled, no hover):
    // a disabled window must not keep the dialog's mouse input.
    SetMouseCapture(false);
    ShowDisabled();
  }
  Control::SetEnabled(enabled);
}

void KvControl::SetShowMouseOver(bool value) {
  if (value == m_showMouseOver) return;
  // Hover is ended while the flag is still on, so CancelHover's ShowRaised can run.
  if (!value) CancelHover();
  m_showMouseOver = value;
}

void KvControl::SetClicksDisabled(bool value) {
  if (value == m_clicksDisabled) return;
  // Enabling clicks clears a button held during hover-only tracking, and its capture.
  if (!value) CancelPress();
  m_clicksDisabled = value;
}

}  // namespace pontiro
