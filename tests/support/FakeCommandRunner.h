#pragma once
// A stand-in for KvCmdRunner.exe on a headless machine: its window is found by class and title,
// belongs to the program folder's KvCmdRunner.exe run by a user of its own (or to whoever the
// test names), and records each request; on a run request it reads the batch file as the real
// runner would, while the sender waits. It can hold its answers, as a runner whose batch does
// not end, and a test can keep it inside a request until the test lets it go.
#include <condition_variable>
#include <memory>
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
  void HoldAnswers(bool hold);
  // Run requests wait inside the runner until Release; WaitForRequest waits until one is inside.
  void Pause();
  void WaitForRequest(size_t count);
  void Release();

  std::vector<Request> Requests() const;

 private:
  // What the window's procedure uses: it lives as long as a send that is still inside it, which
  // may outlast the stand-in when the program has stopped waiting for it.
  struct State {
    std::mutex mutex;
    std::condition_variable changed;
    bool hold = false;
    bool paused = false;
    bool released = false;
    std::vector<Request> requests;
  };
  static std::optional<intptr_t> Handle(HeadlessFileSystem& files, const std::u16string& batchPath, State& state,
                                        uint32_t msg, uintptr_t wParam, intptr_t lParam);

  HeadlessProcess& m_process;
  WindowHandle m_window = 0;
  const std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace pontiro
