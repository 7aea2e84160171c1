#include "ui/Application.h"

#include <condition_variable>
#include <memory>
#include <mutex>

#include "os/ThreadStop.h"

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
  // The queued work and the waiter share the call. Only the queued work holds the ticket: if the
  // queue is dropped at shutdown, the ticket's end releases the waiter instead of leaving it
  // hanging. A waiter asked to stop (ThreadStop) withdraws work that has not started.
  enum class State { Queued, Running, Done, Dropped };
  struct Call {
    std::mutex mutex;
    std::condition_variable_any changed;
    State state = State::Queued;
    std::exception_ptr error;
    void Finish(State from, State to) {
      {
        std::lock_guard lock(mutex);
        if (state != from) return;
        state = to;
      }
      changed.notify_all();
    }
  };
  struct Ticket {
    std::shared_ptr<Call> call;
    ~Ticket() {
      if (call) call->Finish(State::Queued, State::Dropped);
    }
  };
  auto call = std::make_shared<Call>();
  auto ticket = std::make_shared<Ticket>();
  ticket->call = call;
  m_ui.Post([work, ticket = std::move(ticket)] {
    Call& c = *ticket->call;
    {
      std::lock_guard lock(c.mutex);
      if (c.state != State::Queued) return;
      c.state = State::Running;
    }
    try {
      work();
    } catch (...) {
      c.error = std::current_exception();
    }
    c.Finish(State::Running, State::Done);
  });
  std::unique_lock lock(call->mutex);
  call->changed.wait(lock, ThreadStop::Current(), [&] { return call->state == State::Done || call->state == State::Dropped; });
  if (call->state == State::Queued) call->state = State::Dropped;
  // Work already under way is waited for: it may use what the caller handed it.
  call->changed.wait(lock, [&] { return call->state != State::Running; });
  if (call->error) std::rethrow_exception(call->error);
}

}  // namespace pontiro
