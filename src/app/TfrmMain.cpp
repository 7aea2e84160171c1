/*
 * The never-seen main window that owns the tray icon and its menu, runs start-up and shutdown, and
 * routes tray, taskbar and power messages. FormCreate checks administrator rights, loads the
 * network library and the icons, reads the settings and starts the link monitor. FormDestroy stops
 * the monitor first, then withdraws the share, the icon and the added addresses, and restores the
 * saved XP firewall state. Work that may come from other threads is posted to the UI thread
 * through OnUiThread, which drops it once m_lifetime is reset.
 */
#include "app/TfrmMain.h"

#include "app/Program.h"
#include "app/SystemChecks.h"
#include "link/LinkManagement.h"
#include "os/Text.h"
#include "outside/LanguageLibrary.h"
#include "sharing/IncomingFolder.h"
#include "sharing/IncomingLocation.h"

namespace pontiro {

namespace {

constexpr size_t kComputerNameChars = 255;

// The tray program takes no focus from the user when it starts. (Under Wine, the input method
// would also start COM on the thread of the first window activated.)
WindowSpec MainWindowSpec() { return WindowSpec{"TfrmMain", TfrmMain::kCaption, Rect{}, true, false}; }

}  // namespace

TfrmMain::TfrmMain(Program& program)
    : Form(program.App(), MainWindowSpec()),
      m_program(program),
      m_link(std::make_unique<LinkManagement>(program, *this)),
      m_location(std::make_unique<IncomingLocation>(program, *this)),
      m_incoming(std::make_unique<IncomingFolder>(program, *this)),
      m_tray(program.Platform().notifyArea),
      pmTray2(program.Platform().ui, "pmTray2"),
      tmrCheckNicStatus(program.Platform().ui, 5000, false, {}),
      tmrSendTrayIcon(program.Platform().ui, 3000, false, [this] { tmrSendTrayIconTimer(); }) {
  // The constructor sets the size to 0 x 0, centred on the screen: the window is never seen.
  const Rect screen = program.Platform().ui.ScreenBounds();
  SetBounds({screen.Width() / 2, screen.Height() / 2, screen.Width() / 2, screen.Height() / 2});

  MenuItem& menu = pmTray2.Items();
  // These item names are what FindMenuItem and TranslateCaptions look up; the English captions are
  // replaced once the language library is open.
  menu.Add("Connect2", "Connect", [this] { Connect1Click(); });
  menu.Add("N2", "-");
  MenuItem& incoming = menu.Add("Incomingfolder1", "Incoming folder");
  incoming.Add("Enableincomingfolder1", "Enable incoming folder", [this] { Enable1Click(); });
  incoming.Add("Openincomingfolder1", "Open incoming folder", [this] { Opensharedfolder1Click(); });
  incoming.Add("Changeincomingfolder1", "Change incoming folder", [this] { Changesharedfolder1Click(); });
  menu.Add("N3", "-");
  menu.Add("Exit2", "Exit", [this] { Exit1Click(); });

  // Start-up errors are shown rather than thrown, so the Program constructor still goes on to
  // create the other forms.
  try {
    FormCreate();
  } catch (const std::exception& error) {
    App().ShowException(error);
  }
}

TfrmMain::~TfrmMain() {
  // Resetting m_lifetime first makes any task already posted through OnUiThread do nothing when it
  // runs during or after destruction.
  m_lifetime.reset();
  try {
    FormDestroy();
  } catch (const std::exception& error) {
    App().ShowException(error);
  }
}

void TfrmMain::FormCreate() {
  PlatformServices& os = m_program.Platform();
  LanguageLibrary& language = m_program.Language();
  const std::u16string folder = m_program.ProgramFolder();

  // The language library opens before any message, so even the administrator refusal is
  // translated.
  language.OpenLanguageLibrary(os.system.ModulePath());

  if (!IsAdministrator(os.system)) {
    os.messageBoxes.Show(FormatText(language.TranslateText("You must be an administrator to execute %s."), {Caption()}),
                         Caption(), MessageIcon::Error, MessageButtons::Ok);
    // Terminate only asks the application to end; the return skips the rest of start-up.
    App().Terminate();
    return;
  }

  for (const std::string& argument : os.system.CommandLine())
    if (UpperCase(argument).find("-DEBUG") != std::string::npos) m_program.Log().Enable();

  Netlib& netlib = m_program.NetworkLibrary();
  if (!netlib.Load(folder)) {
    os.messageBoxes.Show("Load KvNetlib.dll failed.", App().Title(), MessageIcon::None, MessageButtons::Ok);
    App().Terminate();
    return;
  }
  netlib.Bind();
  // The lab build and the real one share a file name; the log says which one this run uses.
  if (m_program.Log().Enabled()) {
    const std::string netlibDescription = netlib.Description();
    m_program.Log().WriteDebugLog(std::string(Netlib::kFileName) + ": " +
                                  (netlibDescription.empty() ? "no version description" : netlibDescription));
  }

  // Both icons must load. A missing file throws, which the constructor shows, and start-up stops
  // here before the tray icon is added.
  for (auto [icon, file] : {std::pair{&iconOn, u"Res\\net.ico"}, std::pair{&iconOff, u"Res\\net_d.ico"}}) {
    *icon = os.notifyArea.LoadIcon(folder + file);
    if (!*icon) throw std::runtime_error("Cannot open file \"" + AnsiForDisplay(os.text, folder + file) + "\".");
  }

  AddTrayIcon();
  computerName = Trim(os.system.ComputerName(kComputerNameChars));
  ReadIncomingBase();
  FindMenuItem("Changeincomingfolder1")
      ->SetCaption(FormatText(language.TranslateText("Change incoming folder: %s"), {AnsiForDisplay(os.text, incomingBase)}));
  // Stale addresses are cleared before the link monitor starts.
  RemoveStaleAddresses();
  m_link->SetIncomingSwitch([this](bool on) { return SetIncomingState(on); });
  m_link->Monitor().Start();
  tmrCheckNicStatus.SetEnabled(false);
  TranslateCaptions();
  SaveXpFirewall();
}

void TfrmMain::ReadIncomingBase() {
  incomingBase = m_program.ProgramFolder();
  // The configuration file is ANSI: its path comes in through the system's conversion.
  const std::u16string configured = m_program.Platform().text.FromAnsi(m_program.Config().ReadString("IncomingFolder", ""));
  // The configured folder is used only if it exists; otherwise the program folder stays.
  if (!configured.empty() && m_program.Platform().files.DirectoryExists(configured)) incomingBase = configured;
}

// Addresses that an earlier run added and could not remove are named by the "NTEContext" keys.
void TfrmMain::RemoveStaleAddresses() {
  ConfigFile& config = m_program.Config();
  for (const std::string& key : config.ReadKeyNames()) {
    // Any key containing the text counts, wherever it appears in the key; a value of 0 or
    // unparsable text is skipped.
    if (key.find("NTEContext") == std::string::npos) continue;
    if (const int32_t context = config.ReadInteger(key, 0); context != 0)
      m_program.NetworkLibrary().DeleteIP(static_cast<uint32_t>(context));
  }
}

void TfrmMain::SaveXpFirewall() {
  xpFirewallSaved = false;
  SystemInfo& system = m_program.Platform().system;
  if (!IsXpMediaCenter(system)) return;
  xpFirewallSaved = true;
  system.ComInitialize();
  // xpFirewallSaved is already true whatever this call returns, so shutdown writes back whatever
  // xpFirewallState holds. COM is started only for the length of the call.
  m_program.NetworkLibrary().GetXpFirewall(xpFirewallState);
  system.ComUninitialize();
}

void TfrmMain::FormShow() {
  m_program.Platform().ui.HideApplicationWindow();
  // The timer repeats until tmrSendTrayIconTimer finds a taskbar and turns it off.
  tmrSendTrayIcon.SetEnabled(true);
}

void TfrmMain::FormDestroy() {
  // The monitor reads the state released below.
  m_link->Monitor().Stop();
  tmrCheckNicStatus.SetInterval(10000);
  tmrCheckNicStatus.SetEnabled(false);
  // Withdrawn in either state; a library that never loaded is not called.
  if (m_program.NetworkLibrary().Loaded()) UnshareIncomingFolder();
  iconOn.reset();
  iconOff.reset();
  if (m_trayAdded) RemoveTrayIcon();
  Netlib& netlib = m_program.NetworkLibrary();
  if (!netlib.Loaded()) return;
  // Removing addresses and restoring the firewall both need the library, so they come after the
  // Loaded check.
  m_link->Withdrawal().RemoveAddresses();
  if (xpFirewallSaved) {
    SystemInfo& system = m_program.Platform().system;
    system.ComInitialize();
    netlib.SetXpFirewall(xpFirewallState);
    system.ComUninitialize();
  }
}

void TfrmMain::AddTrayIcon() {
  // The picture follows incomingEnabled; a missing icon is added with handle 0.
  const auto& icon = incomingEnabled ? iconOn : iconOff;
  m_tray.Add(Handle(), icon ? icon->Handle() : 0, Caption());
  m_trayAdded = true;
}

void TfrmMain::RemoveTrayIcon() { m_tray.Remove(); }

void TfrmMain::OnUiThread(std::function<void()> work) {
  UiPlatform& ui = m_program.Platform().ui;
  if (ui.IsUiThread()) {
    work();
    return;
  }
  // The weak_ptr lets the posted task, running later on the UI thread, see whether destruction has
  // begun since it was posted.
  ui.Post([alive = std::weak_ptr<int>(m_lifetime), work = std::move(work)] {
    if (!alive.expired()) work();
  });
}

void TfrmMain::SetTrayIcon(int state) {
  OnUiThread([this, state] {
    uintptr_t picture = 0;
    // A state other than 0 or 1, or a missing icon, sets picture 0.
    if (state == 1 && iconOn) picture = iconOn->Handle();
    if (state == 0 && iconOff) picture = iconOff->Handle();
    m_tray.SetPicture(picture);
  });
}

void TfrmMain::ShowBalloon(const std::string& text) {
  OnUiThread([this, text] { m_tray.ShowBalloon(Caption(), text); });
}

void TfrmMain::ShowIncomingState(bool on) {
  OnUiThread([this, on] {
    // This already runs on the UI thread, so SetTrayIcon does its work at once instead of posting
    // again.
    SetTrayIcon(on ? 1 : 0);
    FindMenuItem("Enableincomingfolder1")
        ->SetCaption(m_program.Language().TranslateText(on ? "Disable incoming folder" : "Enable incoming folder"));
    // Changing the incoming folder is not offered while incoming is on.
    FindMenuItem("Changeincomingfolder1")->SetEnabled(!on);
  });
}

void TfrmMain::SetLinkAddress(const std::string& address) {
  OnUiThread([this, address] { linkAddress = address; });
}

void TfrmMain::TranslateCaptions() {
  LanguageLibrary& language = m_program.Language();
  if (language.IsJapanese()) {
    Font font = GetFont();
    font.charset = kShiftJisCharset;
    SetFont(font);
  }
  for (auto [name, english] : {std::pair{"Connect2", "Connect"}, {"Incomingfolder1", "Incoming folder"},
                               {"Enableincomingfolder1", "Enable incoming folder"},
                               {"Openincomingfolder1", "Open incoming folder"}, {"Exit2", "Exit"}})
    FindMenuItem(name)->SetCaption(language.TranslateText(english));
}

MenuItem* TfrmMain::FindMenuItem(const std::string& name) {
  // Depth-first walk over the whole menu tree that returns the first item with that name, or null
  // if none matches.
  std::vector<MenuItem*> pending{&pmTray2.Items()};
  while (!pending.empty()) {
    MenuItem* item = pending.back();
    pending.pop_back();
    if (item->Name() == name) return item;
    for (const auto& child : item->Items()) pending.push_back(child.get());
  }
  return nullptr;
}

void TfrmMain::tmrSendTrayIconTimer() {
  // Until a taskbar exists the timer keeps firing every 3 seconds; after that the icon is added
  // once.
  if (!m_program.Platform().notifyArea.TaskbarExists()) return;
  tmrSendTrayIcon.SetEnabled(false);
  AddTrayIcon();
}

int TfrmMain::PrepareLink() { return m_link->PrepareLink(); }

void TfrmMain::Connect1Click() {
  try {
    // A nonzero result means the link was not prepared, and the peer list is not shown.
    if (PrepareLink() != 0) return;
  } catch (const std::exception& error) {
    // The link is in place when the preparation fails this way (a refused configuration
    // write), so the peer list still opens; the user is told what went wrong first.
    App().ShowException(error);
  }
  MenuItem* connect = FindMenuItem("Connect2");
  // Connect stays disabled while the modal peer list is open, so it cannot be opened twice.
  connect->SetEnabled(false);
  m_program.frmPCList().ShowModal();
  connect->SetEnabled(true);
}

void TfrmMain::Opensharedfolder1Click() { m_location->Opensharedfolder1Click(); }

void TfrmMain::Changesharedfolder1Click() { m_location->Changesharedfolder1Click(); }

void TfrmMain::Exit1Click() {
  // Without waiting for a library call the pass is inside; no switch-on after this starts a watcher.
  m_incoming->Rights().StopFolderThreads();
  Close();
}

int TfrmMain::SetIncomingState(bool on) { return m_incoming->SetIncomingState(on); }
int TfrmMain::ShareIncomingFolder() { return m_incoming->ShareIncomingFolder(); }
int TfrmMain::UnshareIncomingFolder() { return m_incoming->UnshareIncomingFolder(); }

// A user's choice wins over an automatic return that is pending.
void TfrmMain::Enable1Click() {
  resumePending = false;
  SetIncomingState(!incomingEnabled);
}

void TfrmMain::TrayLeftClick() {
  UiPlatform& ui = m_program.Platform().ui;
  ui.HideApplicationWindow();
  ui.SetForegroundWindow(Handle());
}

void TfrmMain::OnTrayCallback(intptr_t mouseMessage) {
  UiPlatform& ui = m_program.Platform().ui;
  if (mouseMessage == kWmLButtonUp) {
    TrayLeftClick();
  } else if (mouseMessage == kWmRButtonUp) {
    // Focus and foreground go to this window first so the popup menu belongs to the foreground
    // window.
    ui.SendMessage(Handle(), kWmSetFocus, Handle(), 0);
    ui.SetForegroundWindow(Handle());
    pmTray2.Popup(ui.CursorPos(), Handle());
  }
}

void TfrmMain::WndProc(Message& message) {
  // Registered lazily on the first message. The taskbar broadcasts TaskbarCreated when it starts
  // again, and the icon is then added anew.
  if (!m_taskbarCreatedRegistered) {
    m_taskbarCreated = m_program.Platform().ui.RegisterWindowMessage("TaskbarCreated");
    m_taskbarCreatedRegistered = true;
  }
  if (message.msg == m_taskbarCreated) {
    RemoveTrayIcon();
    AddTrayIcon();
  } else if (message.msg == kWmSysCommand && message.wParam == kScClose && message.lParam == kCloseRequestParameter) {
    Close();
  } else if (message.msg == TrayIcon::kCallbackMessage) {
    OnTrayCallback(message.lParam);
  } else if (message.msg == kWmPowerBroadcast) {
    m_link->WMPowerBroadcast(message.wParam);
  }
  DefaultHandler(message);
}

}  // namespace pontiro
