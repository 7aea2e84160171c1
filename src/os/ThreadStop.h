#pragma once
// The stop token of the work a thread is doing, which every wait of that thread honours: a thread
// asked to stop (at exit, or the link monitor at a suspend) leaves its waits at once instead of
// holding up the thread that asked. Threads without one wait as long as they are told.
#include <stop_token>

namespace pontiro {

class ThreadStop {
 public:
  // The token installed on the calling thread; one that never fires when there is none.
  static std::stop_token Current();

  // Installs `token` on the calling thread for the scope's life.
  explicit ThreadStop(std::stop_token token);
  ~ThreadStop();
  ThreadStop(const ThreadStop&) = delete;
  ThreadStop& operator=(const ThreadStop&) = delete;

 private:
  std::stop_token m_token;
  const ThreadStop* m_previous;
};

}  // namespace pontiro
