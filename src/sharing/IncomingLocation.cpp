#include "sharing/IncomingLocation.h"

#include "app/Program.h"
#include "os/Text.h"
#include "sharing/SharingNames.h"

namespace pontiro {

std::string IncomingLocation::EnsureIncomingFolder() {
  const std::string folder = IncomingFolderPath(m_form.incomingBase);
  FileSystem& files = m_program.Platform().files;
  if (!files.DirectoryExists(folder)) files.CreateDirectory(folder);
  return folder;
}

void IncomingLocation::Changesharedfolder1Click() {
  const std::string chosen = BrowseForFolder(m_form.Handle(), m_form.incomingBase);
  if (chosen.empty()) return;
  m_form.incomingBase = chosen;
  m_program.Config().WriteString("IncomingFolder", chosen);
  // Not translated, unlike the caption that start-up sets.
  m_form.FindMenuItem("Changeincomingfolder1")->SetCaption("Change incoming folder: " + m_form.incomingBase);
  // Sharing is off whenever this entry can be chosen: the new folder is offered as the
  // ordinary shared folder until the next switch-on shares it by the account choice.
  Netlib& netlib = m_program.NetworkLibrary();
  netlib.RemoveSharedFolder(kSharedFolder);
  netlib.ShareFolder(kSharedFolder, WideText(EnsureIncomingFolder()));
}

void IncomingLocation::Opensharedfolder1Click() {
  m_program.Platform().shell.Execute(m_form.Handle(), "", EnsureIncomingFolder());
}

std::string IncomingLocation::BrowseForFolder(WindowHandle owner, const std::string& initialFolder) {
  return m_program.Platform().shell.BrowseForFolder(
      owner, kBrowseTitle, [&initialFolder](BrowseDialog& dialog, BrowseEvent event, const std::optional<std::string>& path) {
        return BrowseCallback(dialog, event, path, initialFolder);
      });
}

int IncomingLocation::BrowseCallback(BrowseDialog& dialog, BrowseEvent event,
                                     const std::optional<std::string>& selectedPath, const std::string& initialFolder) {
  if (event == BrowseEvent::Initialized) {
    dialog.SetSelection(initialFolder);
  } else if (event == BrowseEvent::SelectionChanged && selectedPath) {
    dialog.SetStatusText(*selectedPath);
  }
  return 0;
}

}  // namespace pontiro
