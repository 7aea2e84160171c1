#include "peers/TSearchThread.h"

#include "os/ThreadStop.h"

namespace pontiro {

TSearchThread::TSearchThread(Application& application, std::function<void()> sync)
    : m_application(application), m_sync(std::move(sync)) {}

TSearchThread::~TSearchThread() {
  if (m_thread.joinable()) {
    m_thread.request_stop();
    m_thread.join();
  }
}

void TSearchThread::Resume() {
  m_thread = std::jthread([this](std::stop_token stop) {
    ThreadStop installed(stop);
    Execute();
  });
}

void TSearchThread::Execute() {
  try {
    m_application.Synchronize(m_sync);
  } catch (...) {
    // The sweep reports its own errors on the user-interface thread; nothing may end the program here.
  }
}

}  // namespace pontiro
