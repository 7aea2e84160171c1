#pragma once
// The hidden main window: it holds the program's run-time state, owns the tray icon and menu,
// runs start-up (FormCreate) and shutdown (FormDestroy), and handles the window messages.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/TrayIcon.h"
#include "os/NotifyArea.h"
#include "ui/Form.h"
#include "ui/PopupMenu.h"
#include "ui/Timer.h"

namespace pontiro {

class IncomingFolder;
class IncomingLocation;
class LinkManagement;
class Program;

class TfrmMain : public Form {
 public:
  static constexpr const char* kCaption = "KORVAT Pontiro";
  static constexpr intptr_t kCloseRequestParameter = 153;

  explicit TfrmMain(Program& program);
  ~TfrmMain() override;

  // --- tray ---
  void AddTrayIcon();
  void RemoveTrayIcon();
  // The tray, the menu and linkAddress belong to the user-interface thread. Their setters may be
  // called on any thread: off it they hand the change over (OnUiThread) without waiting.
  // 1: incoming folder on, 0: off, other: keep the picture.
  void SetTrayIcon(int state);
  void ShowBalloon(const std::string& text);
  // What the incoming-folder switch shows: the tray picture, the caption of
  // "Enableincomingfolder1", and "Changeincomingfolder1" available only while off.
  void ShowIncomingState(bool on);
  void SetLinkAddress(const std::string& address);
  void TranslateCaptions();
  // Runs the work on the user-interface thread: at once there, else queued without waiting,
  // since the caller may hold the link switch, which the user-interface thread takes too.
  // Work still queued when the form goes is dropped.
  void OnUiThread(std::function<void()> work);

  // --- link ---
  int PrepareLink();
  LinkManagement& Link() { return *m_link; }

  // --- incoming folder ---
  int SetIncomingState(bool on);
  int ShareIncomingFolder();
  int UnshareIncomingFolder();
  IncomingFolder& Incoming() { return *m_incoming; }

  // --- menu commands ---
  void Enable1Click();
  void Connect1Click();
  void Opensharedfolder1Click();
  void Changesharedfolder1Click();
  void Exit1Click();
  void TrayLeftClick();

  const TrayIcon& Tray() const { return m_tray; }
  // The item of the tray menu with that name, or null.
  MenuItem* FindMenuItem(const std::string& name);
  Timer& SendTrayIconTimer() { return tmrSendTrayIcon; }

  // --- run-time state shared with the link monitor thread ---
  std::vector<std::string> linkContexts;  // guarded by the link switch
  std::atomic<bool> linkPrepared = false;
  std::atomic<bool> incomingEnabled = false;
  std::atomic<bool> resumePending = false;
  // --- user-interface thread only ---
  std::u16string incomingBase;
  std::string computerName;
  std::string linkAddress;  // written through SetLinkAddress
  bool xpFirewallSaved = false;
  uint8_t xpFirewallState = 0;

 protected:
  void WndProc(Message& message) override;
  void FormShow() override;

 private:
  void FormCreate();
  void FormDestroy();
  void tmrSendTrayIconTimer();
  void OnTrayCallback(intptr_t mouseMessage);
  void ReadIncomingBase();
  void RemoveStaleAddresses();
  void SaveXpFirewall();

  Program& m_program;
  std::unique_ptr<LinkManagement> m_link;
  std::unique_ptr<IncomingLocation> m_location;
  std::unique_ptr<IncomingFolder> m_incoming;
  TrayIcon m_tray;
  std::unique_ptr<Icon> iconOn;
  std::unique_ptr<Icon> iconOff;
  bool m_trayAdded = false;
  PopupMenu pmTray2;
  Timer tmrCheckNicStatus;
  Timer tmrSendTrayIcon;
  uint32_t m_taskbarCreated = 0;
  bool m_taskbarCreatedRegistered = false;
  // Work handed over by other threads runs only while this lives.
  std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

}  // namespace pontiro
