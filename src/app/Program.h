#pragma once
// The program object: everything program-wide. It owns the application, the language and
// network libraries, the configuration file, the debug log and the five forms, created in their
// fixed order (creating frmMain runs start-up) and destroyed in reverse (frmMain last, which
// runs shutdown), after the link monitor thread has ended.
#include <memory>
#include <string>

#include "app/ConfigFile.h"
#include "app/DebugLog.h"
#include "app/PlatformServices.h"
#include "app/TfrmMain.h"
#include "outside/LanguageLibrary.h"
#include "outside/Netlib.h"
#include "peers/TfrmAskAccount.h"
#include "peers/TfrmPCList.h"
#include "peers/TfrmSearch.h"
#include "sharing/TfrmUseAccount.h"
#include "ui/Application.h"

namespace pontiro {

class Program {
 public:
  static constexpr const char* kTitle = "KORVAT Pontiro";

  explicit Program(PlatformServices& platform);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Shows the main form and runs the message loop until the program ends.
  void Run() { m_application.Run(); }

  PlatformServices& Platform() { return m_platform; }
  Application& App() { return m_application; }
  // The executable's folder with its trailing backslash.
  const std::u16string& ProgramFolder() const { return m_programFolder; }
  DebugLog& Log() { return m_log; }
  ConfigFile& Config() { return m_config; }
  LanguageLibrary& Language() { return m_language; }
  Netlib& NetworkLibrary() { return m_netlib; }

  TfrmMain& frmMain() { return *m_frmMain; }
  TfrmUseAccount& frmUseAccount() { return *m_frmUseAccount; }
  TfrmAskAccount& frmAskAccount() { return *m_frmAskAccount; }
  TfrmSearch& frmSearch() { return *m_frmSearch; }
  TfrmPCList& frmPCList() { return *m_frmPCList; }

 private:
  PlatformServices& m_platform;
  const std::u16string m_programFolder;
  Application m_application;
  DebugLog m_log;
  ConfigFile m_config;
  LanguageLibrary m_language;
  Netlib m_netlib;
  std::unique_ptr<TfrmMain> m_frmMain;
  std::unique_ptr<TfrmUseAccount> m_frmUseAccount;
  std::unique_ptr<TfrmAskAccount> m_frmAskAccount;
  std::unique_ptr<TfrmSearch> m_frmSearch;
  std::unique_ptr<TfrmPCList> m_frmPCList;
};

}  // namespace pontiro
