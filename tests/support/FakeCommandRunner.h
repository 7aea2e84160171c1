#pragma once
// A stand-in for KvCmdRunner.exe on a headless machine: its window is found by class and title,
// belongs to the program folder's KvCmdRunner.exe run by a user of its own (or to whoever the
// test names), and records each request; on a run request it reads the batch file as the real
// runner would, while the sender waits. It can hold its answers, as a runner whose batch does
// not end, and a test can keep it inside a request until the test lets it go.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/HeadlessMachine.h"

namespace pontiro {

class FakeCommandRunner {
 public:
  struct Request {
    intptr_t lParam = 0;
    std::optional<std::string> batch;  // the batch file as it lay on disk when the request came
    bool privateFile = false;          // readable by its owner and its readers alone
    std::vector<SecurityId> readers;   // who may read it besides its owner
  };
  // The user the stand-in runs as: the desktop's, not the program's.
  static SecurityId DesktopUser() { return {5, {21, 1111, 2222, 3333, 1001}}; }
  // The owner of the stand-in in the program's folder.
  static WindowOwner OwnRunner(const std::u16string& programFolder);

  FakeCommandRunner(HeadlessMachine& machine, HeadlessProcess& process, std::u16string programFolder);
  FakeCommandRunner(HeadlessMachine& machine, HeadlessProcess& process, std::u16string programFolder,
                    WindowOwner owner);
  ~FakeCommandRunner();

  // Held answers: a run request gets none, as if its batch never ended.
  void HoldAnswers(bool hold) { m_hold = hold; }
  // Run requests wait inside the runner until Release; WaitForRequest waits until one is inside.
  void Pause() { m_paused = true; }
  void WaitForRequest(size_t count);
  void Release();

  std::vector<Request> Requests() const;

 private:
  std::optional<intptr_t> Handle(uint32_t msg, uintptr_t wParam, intptr_t lParam);

  HeadlessMachine& m_machine;
  HeadlessProcess& m_process;
  std::u16string m_batchPath;
  WindowHandle m_window = 0;
  bool m_hold = false;
  bool m_paused = false;
  mutable std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_released = false;
  std::vector<Request> m_requests;
};

}  // namespace pontiro
