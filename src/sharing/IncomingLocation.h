#pragma once
// Where the incoming folder lies: the user picks the folder that holds it in the shell's browse
// dialog (while sharing is off), the choice goes to the configuration at once and the new
// folder is shared as the ordinary shared folder; "Open" shows it in the file explorer.
#include <optional>
#include <string>

#include "os/Shell.h"

namespace pontiro {

class Program;
class TfrmMain;

class IncomingLocation {
 public:
  static constexpr const char* kBrowseTitle = "Select Working Directory!";

  IncomingLocation(Program& program, TfrmMain& form) : m_program(program), m_form(form) {}

  // Changeincomingfolder1 / Changesharedfolder1.
  void Changesharedfolder1Click();
  // Openincomingfolder1 / Opensharedfolder1.
  void Opensharedfolder1Click();
  // The chosen folder, or "" when cancelled or when the item is no file-system folder.
  std::u16string BrowseForFolder(WindowHandle owner, const std::u16string& initialFolder);
  static int BrowseCallback(BrowseDialog& dialog, BrowseEvent event, const std::optional<std::u16string>& selectedPath,
                            const std::u16string& initialFolder);

 private:
  // Creates the incoming folder (one level) when it is not there; a failure is not reported.
  std::u16string EnsureIncomingFolder();
  // Takes the chosen folder while sharing is off; the text to show the user when it cannot.
  std::optional<std::string> ChangeTo(const std::u16string& chosen);

  Program& m_program;
  TfrmMain& m_form;
};

}  // namespace pontiro
