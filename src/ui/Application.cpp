#include "ui/Application.h"

#include <future>
#include <memory>

#include "ui/Form.h"

namespace pontiro {

Application::Application(UiPlatform& ui, MessageBoxes& messageBoxes) : m_ui(ui), m_messageBoxes(messageBoxes) {}

void Application::RegisterForm(Form& form) {
  if (!m_mainForm) m_mainForm = &form;
}

void Application::UnregisterForm(Form& form) {
  if (m_mainForm == &form) m_mainForm = nullptr;
}

void Application::Run() {
  if (m_terminated) return;
  if (m_mainForm) m_mainForm->Show();
  if (!m_terminated) m_ui.RunMessageLoop();
}

void Application::Terminate() {
  m_terminated = true;
  m_ui.Quit();
}

void Application::ShowException(const std::exception& error) {
  m_messageBoxes.Show(error.what(), m_title, MessageIcon::Error, MessageButtons::Ok);
}

void Application::Synchronize(const std::function<void()>& work) {
  if (m_ui.IsUiThread()) {
    work();
    return;
  }
  // Only the queued work holds the promise: if the queue is dropped at shutdown, the waiter
  // wakes with a broken promise instead of hanging.
  auto done = std::make_shared<std::promise<void>>();
  auto finished = done->get_future();
  m_ui.Post([work, done = std::move(done)] {
    try {
      work();
      done->set_value();
    } catch (...) {
      done->set_exception(std::current_exception());
    }
  });
  try {
    finished.get();
  } catch (const std::future_error&) {
  }
}

}  // namespace pontiro
