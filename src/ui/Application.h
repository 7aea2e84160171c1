#pragma once
// The application: its title, the main form, the message loop, errors shown to the user, and
// work handed to the user-interface thread from other threads.
#include <exception>
#include <functional>
#include <string>

#include "os/MessageBoxes.h"
#include "ui/UiPlatform.h"

namespace pontiro {

class Form;

class Application {
 public:
  Application(UiPlatform& ui, MessageBoxes& messageBoxes);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  UiPlatform& Ui() { return m_ui; }
  MessageBoxes& Messages() { return m_messageBoxes; }
  const std::string& Title() const { return m_title; }
  void SetTitle(std::string title) { m_title = std::move(title); }

  // The first form created becomes the main form; closing it ends the message loop.
  void RegisterForm(Form& form);
  void UnregisterForm(Form& form);
  Form* MainForm() const { return m_mainForm; }

  // Shows the main form and runs the message loop until Terminate.
  void Run();
  void Terminate();
  bool Terminated() const { return m_terminated; }

  // The text of an error that escaped an event, in a message box titled with the application title.
  void ShowException(const std::exception& error);

  // Runs the work on the user-interface thread and waits for it; at once when called there. A
  // thread asked to stop (ThreadStop) stops waiting, and work not started by then never runs.
  void Synchronize(const std::function<void()>& work);

 private:
  UiPlatform& m_ui;
  MessageBoxes& m_messageBoxes;
  std::string m_title;
  Form* m_mainForm = nullptr;
  bool m_terminated = false;
};

}  // namespace pontiro
