/*
 * Ties a form to its native window and the application: setters push changes to the window only
 * when they differ, Close chooses among ending the application, ending a modal loop and hiding,
 * and every message runs through Guarded so an escaping std::exception is shown.
 */
#include "ui/Form.h"

namespace pontiro {

Form::Form(Application& application, const WindowSpec& spec)
    : m_application(application),
      m_window(application.Ui().CreateFormWindow(spec, *this)),
      m_caption(spec.caption),
      m_bounds(spec.bounds),
      m_borderless(spec.borderless) {
  // Registered only after the window exists.
  m_application.RegisterForm(*this);
}

Form::~Form() { m_application.UnregisterForm(*this); }

void Form::SetCaption(const std::string& caption) {
  if (caption == m_caption) return;
  m_caption = caption;
  m_window->SetCaption(caption);
}

void Form::SetFont(const Font& font) {
  if (font == m_font) return;
  m_font = font;
  m_window->SetFont(font);
}

void Form::SetBounds(const Rect& bounds) {
  if (bounds == m_bounds) return;
  m_bounds = bounds;
  m_window->SetBounds(bounds);
}

void Form::Show() {
  if (m_visible) return;
  m_visible = true;
  m_window->SetVisible(true);
  FormShow();
}

void Form::Hide() {
  if (!m_visible) return;
  m_visible = false;
  m_window->SetVisible(false);
}

void Form::Close() {
  if (m_modal) {
    // A modal form only records Cancel, unless a result is already set, and leaves hiding to
    // ShowModal, whose loop condition sees the result.
    if (m_modalResult == ModalResult::None) m_modalResult = ModalResult::Cancel;
    return;
  }
  if (m_application.MainForm() == this) {
    m_application.Terminate();
    return;
  }
  Hide();
}

ModalResult Form::ShowModal() {
  m_modalResult = ModalResult::None;
  m_modal = true;
  Show();
  // The loop also ends when the application terminates, so the result can come back as None.
  m_application.Ui().RunModalLoop(Handle(), [this] { return m_modalResult != ModalResult::None || m_application.Terminated(); });
  m_modal = false;
  Hide();
  return m_modalResult;
}

void Form::HandleMessage(Message& message) {
  Guarded([&] { WndProc(message); });
}

void Form::Guarded(const std::function<void()>& event) {
  try {
    event();
  } catch (const std::exception& error) {
    m_application.ShowException(error);
  }
}

void Form::DefaultHandler(Message& message) {
  // WM_CLOSE goes to Close and never to the default handling. The low four bits of a system
  // command's wParam are used by the system itself, so they are masked off.
  if (message.msg == kWmClose) {
    Close();
    return;
  }
  // Borderless forms carry no system menu, so the system's close command has nothing to close.
  if (m_borderless && message.msg == kWmSysCommand && (message.wParam & 0xFFF0) == kScClose) return;
  m_window->DefaultHandling(message);
}

}  // namespace pontiro
