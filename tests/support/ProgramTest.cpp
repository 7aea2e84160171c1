/*
 * Gives each test a machine that holds the lab installation and a default scenario. It lets tests
 * swap the lab network, read and write the program's configuration, log and lab journal, and start
 * and end the program. The destructor ends any program still running.
 */
#include "support/ProgramTest.h"

#include "support/LabInstallation.h"

#include <chrono>

namespace pontiro {

ProgramTest::ProgramTest() {
  InstallWithLabLibrary(machine, process);
  UseScenario("adapter 0 media on\n");
}

ProgramTest::~ProgramTest() { Exit(); }

void ProgramTest::UseScenario(std::string_view scenario) {
  // The previous ActiveLab goes first because it was made from the network about to be replaced.
  m_activeLab.reset();
  // Lab time counts from this moment, so a new scenario starts at zero even when the virtual clock
  // has already moved on.
  const int64_t start = machine.clock.NowMs();
  // The scenario's call times pass in virtual time, without being the program's own pauses.
  lab = std::make_unique<labnet::LabNetwork>(
      labnet::ParseScenario(scenario), [this, start] { return machine.clock.NowMs() - start; }, nullptr,
      [this](int64_t milliseconds) {
        if (onLabWait) onLabWait(milliseconds);
        machine.clock.Advance(std::chrono::milliseconds(milliseconds));
      });
  m_activeLab = std::make_unique<labnet::ActiveLab>(*lab);
}

void ProgramTest::WriteConfig(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  machine.files.WriteFile(kConfigPath, text);
}

std::string ProgramTest::ReadConfig() const { return machine.files.ReadFile(kConfigPath).value_or(""); }

std::string ProgramTest::ReadLog() const { return machine.files.ReadFile(kLogPath).value_or(""); }

std::vector<std::string> ProgramTest::Journal(const std::string& entryPoint) const {
  std::vector<std::string> lines;
  for (const std::string& line : lab->Journal())
    if (entryPoint.empty() || line.rfind(entryPoint + "(", 0) == 0) lines.push_back(line);
  return lines;
}

Program& ProgramTest::Start() {
  m_program = std::make_unique<Program>(process.services);
  return *m_program;
}

void ProgramTest::Exit() {
  // The pointer stays set while the program ends, as the program-wide form variable does: the
  // stand-in switches that threads call reach the program through it.
  delete m_program.get();
  (void)m_program.release();
}

intptr_t ProgramTest::SendToMain(uint32_t msg, uintptr_t wParam, intptr_t lParam) {
  return process.ui.SendMessage(frmMain().Handle(), msg, wParam, lParam);
}

void ProgramTest::Click(HeadlessControlHost& host, Control& control) {
  const Point at = control.Origin();
  // The press lands 2 pixels inside the control's origin. The final move to (1, 1) takes the
  // pointer away so the control sees it leave.
  host.MouseMove(at.x + 2, at.y + 2);
  host.MouseDown(at.x + 2, at.y + 2);
  host.MouseUp(at.x + 2, at.y + 2);
  host.MouseMove(1, 1);
}

}  // namespace pontiro
