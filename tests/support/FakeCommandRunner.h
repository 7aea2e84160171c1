#pragma once
// A stand-in for KvCmdRunner.exe on a headless machine: its window is found by class and title
// and records each request; on a run request it reads the batch file as the real runner's
// interpreter would, while the sender waits.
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
    bool privateFile = false;          // readable by its owner alone
  };

  FakeCommandRunner(HeadlessMachine& machine, HeadlessProcess& process, std::u16string batchPath);
  ~FakeCommandRunner();

  const std::vector<Request>& Requests() const { return m_requests; }

 private:
  HeadlessMachine& m_machine;
  HeadlessProcess& m_process;
  std::u16string m_batchPath;
  WindowHandle m_window = 0;
  std::vector<Request> m_requests;
};

}  // namespace pontiro
