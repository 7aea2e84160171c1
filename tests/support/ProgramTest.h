#pragma once
// A fresh headless machine with an installed Pontiro (the executable, the icons and a lab
// network behind "KvNetlib.dll") and the means to start and end the program on it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Program.h"
#include "lab/LabExports.h"
#include "lab/LabNetwork.h"
#include "lab/Utf16.h"
#include "platform/headless/HeadlessMachine.h"
#include "support/LabInstallation.h"

namespace pontiro {

class ProgramTest : public ::testing::Test {
 protected:
  static constexpr const char16_t* kFolder = kInstallFolder;
  static constexpr const char16_t* kConfigPath = u"C:\\Program Files\\Pontiro\\Pontiro.ini";
  static constexpr const char16_t* kLogPath = u"C:\\Program Files\\Pontiro\\debug.log";

  ProgramTest();
  ~ProgramTest() override;

  // Paths as the file system holds them (UTF-16) and as the lab's journal and the log show them
  // (UTF-8; ASCII alike).
  static std::u16string W(std::string_view utf8) { return labnet::ToUtf16(utf8); }
  static std::string U8(const std::u16string& wide) { return labnet::ToUtf8(wide.c_str()); }

  // Replaces the lab network with one that runs the scenario text.
  void UseScenario(std::string_view scenario);
  // Writes the configuration file as it stands in the text (lines joined with CR LF).
  void WriteConfig(const std::vector<std::string>& lines);
  std::string ReadConfig() const;
  std::string ReadLog() const;
  // Journal lines of the lab network whose call name is `entryPoint` ("" for all).
  std::vector<std::string> Journal(const std::string& entryPoint = "") const;

  Program& Start();
  // Ends the program as closing the main window does: the forms are destroyed.
  void Exit();
  Program& program() { return *m_program; }
  TfrmMain& frmMain() { return m_program->frmMain(); }
  // Sends a window message to the main window, as another program would.
  intptr_t SendToMain(uint32_t msg, uintptr_t wParam, intptr_t lParam);
  // The pointer comes into the control, clicks and leaves again, as a user's does.
  static void Click(HeadlessControlHost& host, Control& control);

  HeadlessMachine machine;
  HeadlessProcess process{machine};
  std::unique_ptr<labnet::LabNetwork> lab;
  // Called whenever a lab call takes its time (a scenario with call durations), on the caller's
  // thread, before the virtual clock moves on.
  std::function<void(int64_t)> onLabWait;

 private:
  std::unique_ptr<labnet::ActiveLab> m_activeLab;
  std::unique_ptr<Program> m_program;
};

}  // namespace pontiro
