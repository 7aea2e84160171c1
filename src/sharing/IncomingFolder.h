#pragma once
// Switching the incoming folder on and off: the account choice, the link, a full withdrawal of
// what an earlier switch-on left, then the guest setting, the service account, the folder, its
// share and rights, the lock file and the folder watcher; and back. Serialised with the link's
// preparation and withdrawal by the one link lock, on whichever thread switches.
#include <cstdint>
#include <memory>
#include <string>

#include "os/FileSystem.h"
#include "sharing/RightsPropagation.h"

namespace pontiro {

class Program;
class TfrmMain;

// The service account every PC running the program creates, with the password every peer
// expects; settings, so that a site can change both in one place.
struct ServiceAccount {
  static constexpr const char* kDefaultUser = "tnNetUser";
  static constexpr const char* kDefaultPassword = "tn47Qe!Kub@82#19$Wor*pp";
  std::u16string user;
  std::u16string password;
};

class IncomingFolder {
 public:
  static constexpr const char* kLsaKey = "SYSTEM\\CurrentControlSet\\Control\\Lsa";
  static constexpr const char* kForceGuest = "forceguest";
  static constexpr int kSwitched = 0;
  static constexpr int kNotConfirmed = 1;
  static constexpr int kLinkFailed = 2;
  static constexpr int kFolderIsLink = 3;
  static constexpr int kServiceNameRefused = 4;

  IncomingFolder(Program& program, TfrmMain& form);
  ~IncomingFolder();

  int SetIncomingState(bool on);
  int ShareIncomingFolder();
  int UnshareIncomingFolder();

  // Whether the folder is a junction, symbolic link or mount point: sharing it would hand the
  // peers, and the rights pass, whatever it points to.
  static bool IsLink(const FileSystem& files, const std::u16string& folder);
  static std::string LinkRefusal(const SystemText& text, const std::u16string& folder);

  // A configured service name other than the default that is already an account of this
  // computer: the program did not make it, so it never deletes, re-creates or strips it.
  // Decided at start; every switch-on is refused for the run.
  bool ServiceRefused() const { return m_serviceRefused; }
  static std::string ServiceRefusal(const SystemText& text, const std::u16string& user);

  const ServiceAccount& Service() const { return m_service; }
  RightsPropagation& Rights() { return m_rights; }
  int32_t SavedGuestSetting() const { return m_savedGuestSetting; }
  bool LockHeld() const { return m_lockFile != nullptr; }

 private:
  // Shown and logged when a switch-on is refused; handed to the user-interface thread, since
  // the monitor thread switches on too.
  void Refuse(const std::string& message);

  Program& m_program;
  TfrmMain& m_form;
  ServiceAccount m_service;
  bool m_serviceRefused = false;
  int32_t m_savedGuestSetting = 0;
  std::unique_ptr<HeldFile> m_lockFile;
  RightsPropagation m_rights;
};

}  // namespace pontiro
