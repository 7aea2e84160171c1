#pragma once
// A top-level window of the program: caption, font, bounds, showing, modal use, and its window
// procedure. Forms are created hidden.
#include <functional>
#include <memory>
#include <string>

#include "ui/Application.h"
#include "ui/UiPlatform.h"

namespace pontiro {

enum class ModalResult { None = 0, Ok = 1, Cancel = 2 };

class Form : public WindowProcedure {
 public:
  Form(Application& application, const WindowSpec& spec);
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Application& App() { return m_application; }
  WindowHandle Handle() const { return m_window->Handle(); }

  const std::string& Caption() const { return m_caption; }
  void SetCaption(const std::string& caption);
  const Font& GetFont() const { return m_font; }
  void SetFont(const Font& font);
  const Rect& Bounds() const { return m_bounds; }
  void SetBounds(const Rect& bounds);
  bool Visible() const { return m_visible; }

  // Paints the window now, before the caller goes on (it may keep the thread busy a while).
  void Repaint() { m_window->Repaint(); }
  void Show();
  void Hide();
  // The main form ends the application; a modal form ends its modal loop; another form hides.
  void Close();
  ModalResult ShowModal();
  ModalResult GetModalResult() const { return m_modalResult; }
  void SetModalResult(ModalResult result) { m_modalResult = result; }

  // An error that escapes the window procedure is shown, as every event's error is.
  void HandleMessage(Message& message) final;
  // Runs an event of the form (creation, destruction, a handler), showing an error that escapes it.
  void Guarded(const std::function<void()>& event);

 protected:
  virtual void WndProc(Message& message) { DefaultHandler(message); }
  // WM_CLOSE closes the form; the rest goes to the system's default handling.
  void DefaultHandler(Message& message);
  virtual void FormShow() {}

 private:
  Application& m_application;
  std::unique_ptr<NativeWindow> m_window;
  std::string m_caption;
  Font m_font;
  Rect m_bounds;
  bool m_borderless;
  bool m_visible = false;
  bool m_modal = false;
  ModalResult m_modalResult = ModalResult::None;
};

}  // namespace pontiro
