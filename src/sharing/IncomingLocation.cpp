#include "sharing/IncomingLocation.h"

#include "app/Program.h"
#include "link/LinkManagement.h"
#include "os/Text.h"
#include "sharing/IncomingFolder.h"
#include "sharing/SharingNames.h"

namespace pontiro {

std::u16string IncomingLocation::EnsureIncomingFolder() {
  const std::u16string folder = IncomingFolderPath(m_form.incomingBase);
  FileSystem& files = m_program.Platform().files;
  if (!files.DirectoryExists(folder)) files.CreateDirectory(folder);
  return folder;
}

void IncomingLocation::Changesharedfolder1Click() {
  const std::u16string chosen = BrowseForFolder(m_form.Handle(), m_form.incomingBase);
  if (chosen.empty()) return;
  // Shown once the link lock is let go: the monitor must never wait on the user.
  if (const std::optional<std::string> refusal = ChangeTo(chosen))
    m_program.App().Messages().Show(*refusal, m_program.App().Title(), MessageIcon::Error, MessageButtons::Ok);
}

std::optional<std::string> IncomingLocation::ChangeTo(const std::u16string& chosen) {
  const SystemText& text = m_program.Platform().text;
  // The configuration file is ANSI: a folder it cannot name exactly would come back as another.
  const std::optional<std::string> stored = text.ToAnsi(chosen);
  if (!stored)
    return "The folder \"" + AnsiForDisplay(text, chosen) +
           "\" cannot be the incoming folder: its name holds characters that the configuration file cannot keep.";
  // The automatic return after a cable comes back switches sharing on under this lock: the change
  // and the return must not interleave, or the share, rights and watcher end up on two folders.
  auto hold = m_form.Link().Switch().Hold();
  if (m_form.incomingEnabled)
    return std::string("The incoming folder was not changed: sharing was switched on again while the folder was "
                       "chosen. Switch the incoming folder off first.");
  if (IncomingFolder::IsLink(m_program.Platform().files, IncomingFolderPath(chosen)))
    return IncomingFolder::LinkRefusal(text, IncomingFolderPath(chosen));
  m_form.incomingBase = chosen;
  m_program.Config().WriteString("IncomingFolder", *stored);
  // Not translated, unlike the caption that start-up sets.
  m_form.FindMenuItem("Changeincomingfolder1")->SetCaption("Change incoming folder: " + *stored);
  // Sharing is off whenever this entry can be chosen: the new folder is offered as the
  // ordinary shared folder until the next switch-on shares it by the account choice.
  Netlib& netlib = m_program.NetworkLibrary();
  netlib.RemoveSharedFolder(kSharedFolder);
  netlib.ShareFolder(kSharedFolder, EnsureIncomingFolder());
  return std::nullopt;
}

void IncomingLocation::Opensharedfolder1Click() {
  m_program.Platform().shell.Execute(m_form.Handle(), "", EnsureIncomingFolder());
}

std::u16string IncomingLocation::BrowseForFolder(WindowHandle owner, const std::u16string& initialFolder) {
  return m_program.Platform().shell.BrowseForFolder(
      owner, kBrowseTitle,
      [&initialFolder](BrowseDialog& dialog, BrowseEvent event, const std::optional<std::u16string>& path) {
        return BrowseCallback(dialog, event, path, initialFolder);
      });
}

int IncomingLocation::BrowseCallback(BrowseDialog& dialog, BrowseEvent event,
                                     const std::optional<std::u16string>& selectedPath,
                                     const std::u16string& initialFolder) {
  if (event == BrowseEvent::Initialized) {
    dialog.SetSelection(initialFolder);
  } else if (event == BrowseEvent::SelectionChanged && selectedPath) {
    dialog.SetStatusText(*selectedPath);
  }
  return 0;
}

}  // namespace pontiro
