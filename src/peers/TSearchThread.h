#pragma once
// The carrier of one peer search: a thread that hands the sweep to the user-interface thread
// through one synchronised call and waits for it, so that the sweep and every list, progress and
// window update run on the user-interface thread while the search window is shown.
#include <functional>
#include <thread>

#include "ui/Application.h"

namespace pontiro {

class TSearchThread {
 public:
  TSearchThread(Application& application, std::function<void()> sync);
  // Asks a thread still waiting to stop (its call is then withdrawn) and joins it.
  ~TSearchThread();
  TSearchThread(const TSearchThread&) = delete;
  TSearchThread& operator=(const TSearchThread&) = delete;

  // Starts the thread; it makes its one synchronised call and ends.
  void Resume();

 private:
  void Execute();

  Application& m_application;
  std::function<void()> m_sync;
  std::jthread m_thread;
};

}  // namespace pontiro
