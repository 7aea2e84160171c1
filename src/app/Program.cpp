/*
 * Builds the program-wide objects from the platform services and takes them down in a fixed order,
 * so that the link monitor thread has stopped before any form goes.
 */
#include "app/Program.h"

#include "link/LinkManagement.h"
#include "os/Text.h"

namespace pontiro {

// Members are initialized in declaration order, so m_programFolder is ready before m_log uses it,
// and m_log is ready before m_netlib receives it.
Program::Program(PlatformServices& platform)
    : m_platform(platform),
      m_programFolder(ExtractFilePath(platform.system.ModulePath())),
      m_application(platform.ui, platform.messageBoxes),
      m_log(platform.files, platform.clock, m_programFolder),
      m_config(platform.profiles, platform.text, ChangeFileExt(platform.system.ModulePath(), u".ini")),
      m_language(platform.libraries),
      m_netlib(platform.libraries, m_log) {
  m_application.SetTitle(kTitle);
  // frmMain is created first: its constructor runs start-up, which needs the language library, the
  // network library and the configuration to exist already.
  m_frmMain = std::make_unique<TfrmMain>(*this);
  m_frmUseAccount = std::make_unique<TfrmUseAccount>(*this);
  m_frmAskAccount = std::make_unique<TfrmAskAccount>(*this);
  m_frmSearch = std::make_unique<TfrmSearch>(*this);
  m_frmPCList = std::make_unique<TfrmPCList>(*this);
}

Program::~Program() {
  // The monitor thread reaches into the forms: it ends before any of them goes.
  if (m_frmMain) m_frmMain->Link().Monitor().Stop();
  // Forms are released explicitly after the Stop above, in reverse of creation, so frmMain's
  // shutdown still finds the other forms alive.
  m_frmPCList.reset();
  m_frmSearch.reset();
  m_frmAskAccount.reset();
  m_frmUseAccount.reset();
  m_frmMain.reset();
}

}  // namespace pontiro
