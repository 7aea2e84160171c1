#pragma once
// The shell: its folder browse dialog and its open action on files, folders and documents.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/Message.h"

namespace pontiro {

// The open browse dialog, as its callback may drive it.
class BrowseDialog {
 public:
  virtual ~BrowseDialog() = default;
  // Selects the folder given as a path text.
  virtual void SetSelection(const std::u16string& path) = 0;
  virtual void SetStatusText(const std::u16string& text) = 0;
};

enum class BrowseEvent { Initialized, SelectionChanged };

// Called by the dialog; `selectedPath` is the file-system path of the newly selected item, none
// when it has no such path. The result goes back to the dialog.
using BrowseCallback = std::function<int(BrowseDialog& dialog, BrowseEvent event,
                                         const std::optional<std::u16string>& selectedPath)>;

// Programs of the system started hidden through one group, so that they can be waited for
// together. Letting the group go lets go of the programs too; they run on.
class ProgramGroup {
 public:
  virtual ~ProgramGroup() = default;
  // Starts one of the system's own programs ("net") from the system folder, never from the
  // current folder or the search path, with its window hidden, and does not wait for it; false
  // when it could not be started.
  virtual bool RunSystemProgramHidden(const std::string& program, const std::string& parameters) = 0;
  // Waits until every program this group started has ended, but no longer than `limit`; true
  // when they all ended in time.
  virtual bool WaitForAll(std::chrono::milliseconds limit) = 0;
};

class Shell {
 public:
  virtual ~Shell() = default;
  // The shell's folder browse dialog rooted at the desktop, in the new dialog style, with an
  // ANSI title. The chosen
  // item's file-system path (at most 259 characters), or "" when cancelled or when the item
  // has no file-system path.
  virtual std::u16string BrowseForFolder(WindowHandle owner, const std::string& title, const BrowseCallback& callback) = 0;
  // Carries out the verb ("" for the default action) on the file, window shown normally, no
  // parameters, no working folder; false when the shell refused.
  virtual bool Execute(WindowHandle owner, const std::string& verb, const std::u16string& file) = 0;
  // An empty group for programs that a caller may want to wait for.
  virtual std::unique_ptr<ProgramGroup> NewProgramGroup() = 0;
};

}  // namespace pontiro
