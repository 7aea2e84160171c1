#pragma once
// A started program with -DEBUG, an incoming folder on the headless disk and a rights
// propagation of its own on the program's file system, user interface, log and library. Header
// only: the unit and the thread test programs both use it.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "sharing/RightsPropagation.h"
#include "support/ProgramTest.h"

namespace pontiro {

class RightsTest : public ProgramTest {
 protected:
  // The folder path as the default location gives it: two backslashes before the name.
  static constexpr const char* kIncoming = "C:\\Program Files\\Pontiro\\\\PontiroIncoming";

  RightsTest() {
    process.system.arguments = {"-DEBUG"};
    Start();
    lab->AddUser(u"tnNetUser", u"pw");
    machine.files.CreateDirectories(u"C:\\Program Files\\Pontiro\\PontiroIncoming");
    rights = std::make_unique<RightsPropagation>(machine.files, machine.text, process.ui, program().Log(),
                                                 program().NetworkLibrary());
    rights->SetWatch(W(kIncoming) + u"\\", u"tnNetUser");
  }
  ~RightsTest() override { rights.reset(); }

  std::string In(const std::string& relative) const { return std::string(kIncoming) + "\\" + relative; }

  // The objects of the AddAccessRight calls so far, in order.
  std::vector<std::string> Granted() const {
    std::vector<std::string> objects;
    for (const std::string& line : Journal("AddAccessRight")) {
      const size_t start = line.find('"') + 1;
      objects.push_back(line.substr(start, line.find('"', start) - start));
    }
    return objects;
  }

  // The debug-log lines that name the pass's thread, in order.
  std::vector<std::string> PassLines() const {
    std::vector<std::string> lines;
    const std::string log = ReadLog();
    for (size_t at = 0; (at = log.find("tmrFolkChangeSecurityThreadTimer - ", at)) != std::string::npos;) {
      const size_t end = log.find('\r', at);
      lines.push_back(log.substr(at + 35, end - at - 35));
      at = end;
    }
    return lines;
  }

  std::unique_ptr<RightsPropagation> rights;
};

}  // namespace pontiro
