; The Pontiro installer and uninstaller, one per word size, made from a stage of stripped
; binaries by the Windows tree's "installer" target (installer/CMakeLists.txt):
;   makensis -DBITS=32|64 -DVERSION=1.0.0 -DSTAGE=<folder> -DOUTFILE=<setup.exe> Pontiro.nsi
; The 32-bit one is a 32-bit program for 32-bit Windows (the XP and Vista families); the 64-bit
; one is a 64-bit program, so it runs where only 64-bit code runs and sees the system's own
; Program Files, registry and system folder without redirection. An NSIS without the 64-bit
; stubs (its Windows release) makes the 64-bit installer as a 32-bit program instead, which
; reaches the system's own registry view and system folder explicitly; -DX86_STUB forces that.
!macro Require name
  !ifndef ${name}
    !error "define ${name} (makensis -D${name}=...)"
  !endif
!macroend
!insertmacro Require BITS
!insertmacro Require VERSION
!insertmacro Require STAGE
!insertmacro Require OUTFILE
!if ${BITS} == 64
!ifndef X86_STUB
!if ! /FileExists "${NSISDIR}/Stubs/lzma_solid-amd64-unicode"
  !define X86_STUB
!endif
!endif
!endif
!if ${BITS} == 64
!ifndef X86_STUB
  Target amd64-unicode
  !define SYSTEM_FOLDER "$SYSDIR"
  ; sizeof(PROCESSENTRY32W) for the installer's own word size.
  !define PROCESS_ENTRY_SIZE 568
!else
  Target x86-unicode
  ; A 32-bit program on 64-bit Windows reaches the real system folder by this alias.
  !define SYSTEM_FOLDER "$WINDIR\Sysnative"
  !define PROCESS_ENTRY_SIZE 556
!endif
!else
  Target x86-unicode
  !define SYSTEM_FOLDER "$SYSDIR"
  !define PROCESS_ENTRY_SIZE 556
!endif

!include MUI2.nsh
!include LogicLib.nsh
!include WinVer.nsh
!include x64.nsh
!include WordFunc.nsh

!define PRODUCT "Pontiro"
!define PUBLISHER "KORVAT"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pontiro"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
; The command runner's value under the Run key, and Pontiro's on the XP family (no task there).
!define RUNNER_VALUE "PontiroCmdRunner"
!define PROGRAM_VALUE "Pontiro"
!define TASK "Pontiro"
; What the programs accept as a close request, and the mutexes they hold while they run.
!define MAIN_CLASS "TfrmMain"
!define MAIN_TITLE "KORVAT Pontiro"
!define MAIN_MUTEX "KORVAT_TESSEL_NET_0228943447#3835"
!define RUNNER_CLASS "TfrmKvCmdRunner"
!define RUNNER_TITLE "KORVAT Command Runner - Real"
!define RUNNER_MUTEX "Local\KORVAT_CmdRunner_Real"
!define STOP_WAIT_MS 30000
!define HOSTS_MARKER "created by PTO"
; The install folder's own access list, inherited by nothing above it and passed on to everything
; in it: Administrators and SYSTEM full control, Users read and execute; the owner is the
; Administrators group, as an owner may always rewrite the list.
!define FOLDER_SDDL "O:BAD:PAI(A;OICI;FA;;;BA)(A;OICI;FA;;;SY)(A;OICI;0x1200a9;;;BU)"
; The inbound rules that KvNetlib.dll adds on the Vista family, by their names.
!define RULE_SMB "KORVAT Pontiro link: file sharing (SMB-In)"
!define RULE_NB_SESSION "KORVAT Pontiro link: file sharing (NB-Session-In)"
!define RULE_NB_NAME "KORVAT Pontiro link: file sharing (NB-Name-In)"
!define RULE_NB_DATAGRAM "KORVAT Pontiro link: file sharing (NB-Datagram-In)"
!define RULE_ECHO "KORVAT Pontiro link: echo request (ICMPv4-In)"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
RequestExecutionLevel admin
ShowInstDetails show
ShowUninstDetails show
SetCompressor /SOLID lzma
BrandingText "${PUBLISHER} ${PRODUCT} ${VERSION}"
!if ${BITS} == 64
  InstallDir "$PROGRAMFILES64\${PRODUCT}"
!else
  InstallDir "$PROGRAMFILES\${PRODUCT}"
!endif
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"

Var IncomingNote

!define MUI_ICON "${__FILEDIR__}/../res/net.ico"
!define MUI_UNICON "${__FILEDIR__}/../res/net.ico"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(StartNowText)"
!define MUI_FINISHPAGE_RUN_FUNCTION StartNow
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!define MUI_FINISHPAGE_TEXT "$(RemovedText)$IncomingNote"
!insertmacro MUI_UNPAGE_FINISH

; The first language is the fallback; NSIS picks the one of the user's interface language.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"

LangString StartNowText ${LANG_ENGLISH} "Start Pontiro now"
LangString StartNowText ${LANG_JAPANESE} "Pontiro を今すぐ起動する"
LangString UninstallLink ${LANG_ENGLISH} "Uninstall Pontiro"
LangString UninstallLink ${LANG_JAPANESE} "Pontiro のアンインストール"
LangString WrongWindows ${LANG_ENGLISH} "This installer is for 32-bit Windows. On this 64-bit Windows, please use Pontiro-${VERSION}-win64-setup.exe."
LangString WrongWindows64 ${LANG_ENGLISH} "This installer is for 64-bit Windows. On this 32-bit Windows, please use Pontiro-${VERSION}-win32-setup.exe."
LangString WrongWindows64 ${LANG_JAPANESE} "このインストーラーは 64 ビット版 Windows 用です。この 32 ビット版 Windows では Pontiro-${VERSION}-win32-setup.exe をお使いください。"
LangString WrongWindows ${LANG_JAPANESE} "このインストーラーは 32 ビット版 Windows 用です。この 64 ビット版 Windows では Pontiro-${VERSION}-win64-setup.exe をお使いください。"
LangString NeedAdmin ${LANG_ENGLISH} "Pontiro must be installed and removed by an administrator."
LangString NeedAdmin ${LANG_JAPANESE} "Pontiro のインストールと削除には管理者の権限が必要です。"
LangString Stopping ${LANG_ENGLISH} "Stopping"
LangString Stopping ${LANG_JAPANESE} "終了しています:"
LangString StillRunning ${LANG_ENGLISH} "Still running after ${STOP_WAIT_MS} ms:"
LangString StillRunning ${LANG_JAPANESE} "${STOP_WAIT_MS} ms 待っても終了しません:"
LangString TaskFailed ${LANG_ENGLISH} "The logon task could not be made; start Pontiro from the Start menu."
LangString TaskFailed ${LANG_JAPANESE} "ログオン時のタスクを作成できませんでした。スタート メニューから Pontiro を起動してください。"
LangString FolderNotSecured ${LANG_ENGLISH} "The access rights of the folder could not be set, so that other users could change the program; nothing was installed:"
LangString FolderNotSecured ${LANG_JAPANESE} "フォルダーのアクセス権を設定できず、他のユーザーがプログラムを変更できる状態になるため、インストールを中止しました:"
LangString Ending ${LANG_ENGLISH} "Ending (another session)"
LangString Ending ${LANG_JAPANESE} "終了させています (別のセッション):"
LangString HostsFailed ${LANG_ENGLISH} "The hosts file could not be rewritten; it is left as it was."
LangString HostsFailed ${LANG_JAPANESE} "hosts ファイルを書き換えられませんでした。元のままです。"
LangString RemovedText ${LANG_ENGLISH} "Pontiro has been removed from your computer."
LangString RemovedText ${LANG_JAPANESE} "Pontiro はこのコンピューターから削除されました。"
LangString IncomingKept ${LANG_ENGLISH} "The incoming folder and everything in it were kept:"
LangString IncomingKept ${LANG_JAPANESE} "受信フォルダーとその中身は残してあります:"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PUBLISHER} ${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PUBLISHER} ${PRODUCT} Setup (${BITS}-bit)"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "OriginalFilename" "Pontiro-${VERSION}-win${BITS}-setup.exe"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Copyright (C) ${PUBLISHER}"

; Functions the installer and the uninstaller share ("un." names for the uninstaller's copy).
!macro SharedFunctions un
Function ${un}RequireAdmin
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "Admin"
    MessageBox MB_OK|MB_ICONSTOP "$(NeedAdmin)" /SD IDOK
    SetErrorLevel 740
    Quit
  ${EndIf}
FunctionEnd

; All users' Start menu, and the registry view of the installed program's word size: a 32-bit
; installer of the 64-bit program reads and writes the 64-bit view, and finds an earlier
; installation's folder there (InstallDirRegKey looked in its own view).
Function ${un}UseSystemView
  SetShellVarContext all
  !ifdef X86_STUB
    SetRegView 64
    !if "${un}" == ""
      ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
      ${If} $0 != ""
        StrCpy $INSTDIR $0
      ${EndIf}
    !endif
  !endif
FunctionEnd

; WaitForEnd MUTEX PROGRAM: a program holds its mutex until it ends; a wait on it returns once
; the owner has gone (abandoned) or let it go. The handle is closed at once, as a mutex left open
; here would make the next start of the program think another copy runs.
Function ${un}WaitForEnd
  Exch $1 ; the program's name
  Exch
  Exch $0 ; its mutex
  Push $2
  Push $3
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w r0) p .r2'
  ${If} $2 P<> 0
    System::Call 'kernel32::WaitForSingleObject(p r2, i ${STOP_WAIT_MS}) i .r3'
    ${If} $3 = 0
    ${OrIf} $3 = 0x80
      System::Call 'kernel32::ReleaseMutex(p r2)'
    ${Else}
      DetailPrint "$(StillRunning) $1"
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r2)'
  ${EndIf}
  Pop $3
  Pop $2
  Pop $0
  Pop $1
FunctionEnd

; EnablePrivilege NAME: turns on a privilege the administrator's token holds but leaves off.
Function ${un}EnablePrivilege
  Exch $0 ; the privilege's name
  Push $1
  Push $2
  Push $3
  System::Call 'kernel32::GetCurrentProcess() p .r3'
  System::Call 'advapi32::OpenProcessToken(p r3, i 0x28, *p .r1) i .r2' ; TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY
  ${If} $2 <> 0
    System::Call 'advapi32::LookupPrivilegeValueW(p 0, w r0, *l .r3) i .r2'
    ${If} $2 <> 0
      ; TOKEN_PRIVILEGES with one entry, SE_PRIVILEGE_ENABLED.
      System::Call 'advapi32::AdjustTokenPrivileges(p r1, i 0, *(i 1, l r3, i 2), i 0, p 0, p 0)'
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r1)'
  ${EndIf}
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; EndByImagePath PROGRAM: ends every process, in every session, that runs the program at that
; path. The close request reaches only this session's windows; a copy in another user's session
; would hold its program file, and Pontiro its shares, while they are replaced or removed.
Function ${un}EndByImagePath
  Exch $0 ; the program's full path
  Push $1
  Push $2
  Push $3
  Push $4
  Push $5
  Push $6
  Push $7
  ; Other users' processes open only with the debug privilege.
  Push SeDebugPrivilege
  Call ${un}EnablePrivilege
  ${If} ${AtLeastWinVista}
    StrCpy $7 0x101001 ; PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE | SYNCHRONIZE
  ${Else}
    StrCpy $7 0x100411 ; PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | PROCESS_TERMINATE | SYNCHRONIZE
  ${EndIf}
  System::Call 'kernel32::CreateToolhelp32Snapshot(i 2, i 0) p .r1' ; TH32CS_SNAPPROCESS
  ${If} $1 P<> -1
    System::Alloc ${PROCESS_ENTRY_SIZE}
    Pop $2
    System::Call '*$2(i ${PROCESS_ENTRY_SIZE})'
    System::Call 'kernel32::Process32FirstW(p r1, p r2) i .r3'
    ${DoWhile} $3 <> 0
      System::Call '*$2(i, i, i .r4)' ; th32ProcessID
      System::Call 'kernel32::OpenProcess(i r7, i 0, i r4) p .r5'
      ${If} $5 P<> 0
        StrCpy $6 ""
        ${If} ${AtLeastWinVista}
          System::Call 'kernel32::QueryFullProcessImageNameW(p r5, i 0, w .r6, *i ${NSIS_MAX_STRLEN})'
        ${Else}
          System::Call 'psapi::GetModuleFileNameExW(p r5, p 0, w .r6, i ${NSIS_MAX_STRLEN})'
        ${EndIf}
        System::Call 'kernel32::lstrcmpiW(w r6, w r0) i .r4'
        ${If} $6 != ""
        ${AndIf} $4 = 0
          DetailPrint "$(Ending) $6"
          System::Call 'kernel32::TerminateProcess(p r5, i 1)'
          System::Call 'kernel32::WaitForSingleObject(p r5, i ${STOP_WAIT_MS})'
        ${EndIf}
        System::Call 'kernel32::CloseHandle(p r5)'
      ${EndIf}
      System::Call 'kernel32::Process32NextW(p r1, p r2) i .r3'
    ${Loop}
    System::Free $2
    System::Call 'kernel32::CloseHandle(p r1)'
  ${EndIf}
  Pop $7
  Pop $6
  Pop $5
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; Stops both programs of this session with the close requests they accept, then waits: Pontiro
; takes WM_SYSCOMMAND, SC_CLOSE with 153 and withdraws its shares and accounts on the way out
; (telling the runner so); the runner ends on WM_CLOSE. Copies left then, in other sessions or
; not answering, are ended by their program's path.
Function ${un}StopPrograms
  Push $0
  FindWindow $0 "${MAIN_CLASS}" "${MAIN_TITLE}"
  ${If} $0 P<> 0
    DetailPrint "$(Stopping) Pontiro.exe"
    System::Call 'user32::PostMessageW(p r0, i 0x0112, p 0xF060, p 153)'
    Push "${MAIN_MUTEX}"
    Push "Pontiro.exe"
    Call ${un}WaitForEnd
  ${EndIf}
  FindWindow $0 "${RUNNER_CLASS}" "${RUNNER_TITLE}"
  ${If} $0 P<> 0
    DetailPrint "$(Stopping) KvCmdRunner.exe"
    System::Call 'user32::PostMessageW(p r0, i 0x0010, p 0, p 0)'
    Push "${RUNNER_MUTEX}"
    Push "KvCmdRunner.exe"
    Call ${un}WaitForEnd
  ${EndIf}
  Push "$INSTDIR\Pontiro.exe"
  Call ${un}EndByImagePath
  Push "$INSTDIR\KvCmdRunner.exe"
  Call ${un}EndByImagePath
  Pop $0
FunctionEnd
!macroend
!insertmacro SharedFunctions ""
!insertmacro SharedFunctions "un."

Function .onInit
  !if ${BITS} == 32
    ; The 64-bit installer is the native one there, with the system's own folders and registry;
    ; two installations of one program would share a task, a Run value and the mutexes.
    ${If} ${RunningX64}
      MessageBox MB_OK|MB_ICONSTOP "$(WrongWindows)" /SD IDOK
      SetErrorLevel 2
      Quit
    ${EndIf}
  !endif
  !ifdef X86_STUB
    ${IfNot} ${RunningX64}
      MessageBox MB_OK|MB_ICONSTOP "$(WrongWindows64)" /SD IDOK
      SetErrorLevel 2
      Quit
    ${EndIf}
  !endif
  Call RequireAdmin
  Call UseSystemView
FunctionEnd

; The task that starts Pontiro elevated, without a prompt, at the logon of every member of the
; Administrators group, in that user's session. Written as XML (Task Scheduler 2.0, the Vista
; family on): the command-line form would stop Pontiro after 72 hours and never start it on
; battery power. Each administrator who logs on gets a copy (Parallel: Pontiro's mutex is per
; session), at the priority of an interactive program (5); the path is quoted, as it may hold
; spaces.
Function CreateLogonTask
  Push $0
  Push $1
  ${WordReplace} "$INSTDIR" "&" "&amp;" "+" $1
  InitPluginsDir
  FileOpen $0 "$PLUGINSDIR\${TASK}.xml" w
  FileWriteUTF16LE /BOM $0 '<?xml version="1.0" encoding="UTF-16"?>$\r$\n'
  FileWriteUTF16LE $0 '<Task version="1.2" xmlns="http://schemas.microsoft.com/windows/2004/02/mit/task">$\r$\n'
  FileWriteUTF16LE $0 '  <RegistrationInfo><Author>${PUBLISHER}</Author><Description>Starts ${PUBLISHER} ${PRODUCT} at logon.</Description></RegistrationInfo>$\r$\n'
  FileWriteUTF16LE $0 '  <Triggers><LogonTrigger><Enabled>true</Enabled></LogonTrigger></Triggers>$\r$\n'
  FileWriteUTF16LE $0 '  <Principals><Principal id="Administrators"><GroupId>S-1-5-32-544</GroupId><RunLevel>HighestAvailable</RunLevel></Principal></Principals>$\r$\n'
  FileWriteUTF16LE $0 '  <Settings><MultipleInstancesPolicy>Parallel</MultipleInstancesPolicy><DisallowStartIfOnBatteries>false</DisallowStartIfOnBatteries><StopIfGoingOnBatteries>false</StopIfGoingOnBatteries><ExecutionTimeLimit>PT0S</ExecutionTimeLimit><Priority>5</Priority></Settings>$\r$\n'
  FileWriteUTF16LE $0 '  <Actions Context="Administrators"><Exec><Command>&quot;$1\Pontiro.exe&quot;</Command><WorkingDirectory>$1</WorkingDirectory></Exec></Actions>$\r$\n'
  FileWriteUTF16LE $0 '</Task>$\r$\n'
  FileClose $0
  nsExec::ExecToLog '"${SYSTEM_FOLDER}\schtasks.exe" /create /tn "${TASK}" /xml "$PLUGINSDIR\${TASK}.xml" /f'
  Pop $0
  ${If} $0 != 0
    DetailPrint "$(TaskFailed)"
  ${EndIf}
  Pop $1
  Pop $0
FunctionEnd

; SecureFolder FOLDER: gives the folder the access list FOLDER_SDDL. Pontiro runs as administrator
; from there and loads its libraries from there, and a folder outside Program Files would
; otherwise inherit rights that let any user add or replace files. The owner is set first (with
; the privilege to take it, so a folder made by another user beforehand is taken over), then the
; list. Sets the error flag when either fails.
Function SecureFolder
  Exch $0 ; the folder
  Push $1
  Push $2
  Push $3
  Push $4
  Push $5
  Push SeTakeOwnershipPrivilege
  Call EnablePrivilege
  Push SeRestorePrivilege
  Call EnablePrivilege
  StrCpy $5 1
  System::Call 'advapi32::ConvertStringSecurityDescriptorToSecurityDescriptorW(w "${FOLDER_SDDL}", i 1, *p .r1, p 0) i .r3'
  ${If} $3 <> 0
    System::Call 'advapi32::GetSecurityDescriptorOwner(p r1, *p .r2, *i .r4)'
    ; SE_FILE_OBJECT; OWNER_SECURITY_INFORMATION
    System::Call 'advapi32::SetNamedSecurityInfoW(w r0, i 1, i 1, p r2, p 0, p 0, p 0) i .r5'
    ${If} $5 = 0
      System::Call 'advapi32::GetSecurityDescriptorDacl(p r1, *i .r3, *p .r2, *i .r4)'
      ; DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION
      System::Call 'advapi32::SetNamedSecurityInfoW(w r0, i 1, i 0x80000004, p 0, p 0, p r2, p 0) i .r5'
    ${EndIf}
    System::Call 'kernel32::LocalFree(p r1)'
  ${EndIf}
  ClearErrors
  ${If} $5 <> 0
    DetailPrint "$(FolderNotSecured) $0 ($5)"
    SetErrors
  ${EndIf}
  Pop $5
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

; Installs into FOLDER (made if missing) only once it carries its own access list.
!macro SecureOutPath folder
  SetOutPath "${folder}"
  Push "${folder}"
  Call SecureFolder
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONSTOP "$(FolderNotSecured)$\r$\n${folder}" /SD IDOK
    SetErrorLevel 5
    Quit
  ${EndIf}
!macroend

Section "Pontiro"
  ; An upgrade replaces files the running copies hold; Pontiro.ini is not shipped, so it stays.
  Call StopPrograms
  ; The folders before any file: the programs, the libraries and what the program writes beside
  ; itself (settings, debug log, batch file) all lie in them.
  !insertmacro SecureOutPath "$INSTDIR"
  File "${STAGE}/Pontiro.exe"
  File "${STAGE}/KvNetlib.dll"
  File "${STAGE}/KvMultiLang.dll"
  File "${STAGE}/KvCmdRunner.exe"
  File "${STAGE}/ThirdPartyNotices.txt"
  !insertmacro SecureOutPath "$INSTDIR\Res"
  File "${STAGE}/Res/net.ico"
  File "${STAGE}/Res/net_d.ico"
  !insertmacro SecureOutPath "$INSTDIR\XPHome"
  File "${STAGE}/XPHome/Sharing.htm"
  !insertmacro SecureOutPath "$INSTDIR\Lang"
  File "${STAGE}/Lang/Japanese.lng"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  CreateDirectory "$SMPROGRAMS\${PRODUCT}"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk" "$INSTDIR\Pontiro.exe" "" "$INSTDIR\Res\net.ico" 0
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\$(UninstallLink).lnk" "$INSTDIR\Uninstall.exe" "" "$INSTDIR\Res\net.ico" 0

  ; The runner must run unelevated in each user's own session: the Run key does exactly that.
  WriteRegStr HKLM "${RUN_KEY}" "${RUNNER_VALUE}" '"$INSTDIR\KvCmdRunner.exe"'
  ; Not for every user: a limited user would meet the administrators-only refusal at each logon.
  DeleteRegValue HKLM "${RUN_KEY}" "${PROGRAM_VALUE}"
  ${If} ${AtLeastWinVista}
    ; A Run key cannot start an elevated program without a prompt; a task can.
    Call CreateLogonTask
  ${Else}
    ; The XP family has no elevation and no task for a group: the installing administrator's own
    ; Run key starts it (the README says what another administrator does).
    WriteRegStr HKCU "${RUN_KEY}" "${PROGRAM_VALUE}" '"$INSTDIR\Pontiro.exe"'
  ${EndIf}

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PUBLISHER} ${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Res\net.ico"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The finish page's choice: Pontiro inherits this installer's elevation; the runner must not, so
; on the Vista family the shell (which runs unelevated) starts it.
Function StartNow
  Exec '"$INSTDIR\Pontiro.exe"'
  ${If} ${AtLeastWinVista}
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\KvCmdRunner.exe"'
  ${Else}
    Exec '"$INSTDIR\KvCmdRunner.exe"'
  ${EndIf}
FunctionEnd

Function un.onInit
  Call un.RequireAdmin
  Call un.UseSystemView
FunctionEnd

; Drops every line of the hosts file that holds the program's marker and keeps every other byte
; as it was. The file is read whole, the kept lines are written beside it, and the new file is
; moved over the old one, so a failure leaves the old file untouched. A file without the marker
; is not rewritten at all.
Function un.RemoveHostsLines
  Push $R0
  Push $R1
  Push $R2
  Push $R3
  Push $R4
  Push $R5
  Push $R6
  Push $R7
  Push $R8
  Push $R9
  StrCpy $R0 "${SYSTEM_FOLDER}\drivers\etc\hosts"
  StrCpy $R3 0
  ClearErrors
  FileOpen $R1 "$R0" r
  IfErrors done
  System::Call 'kernel32::GetFileSize(p R1, p 0) i .R2'
  ${If} $R2 <= 0
    FileClose $R1
    Goto done
  ${EndIf}
  ; One byte more than the file, zeroed, so the text searches stop at its end.
  IntOp $R4 $R2 + 1
  System::Alloc $R4
  Pop $R3
  System::Call 'kernel32::ReadFile(p R1, p R3, i R2, *i .R4, p 0) i .R5'
  FileClose $R1
  ${If} $R5 = 0
  ${OrIf} $R4 <> $R2
    Goto done
  ${EndIf}
  ; R6: the next marker at or after the current line, 0 when there is none (a NUL byte ends the
  ; search: the lines after it are kept).
  System::Call 'msvcrt::strstr(p R3, m "${HOSTS_MARKER}") p .R6 ?c'
  ${If} $R6 P= 0
    Goto done
  ${EndIf}
  ClearErrors
  FileOpen $R1 "$R0.pontiro-new" w
  IfErrors failed
  IntPtrOp $R7 $R3 + $R2
  StrCpy $R8 $R3
  StrCpy $R4 1
  ${DoWhile} $R8 P< $R7
    ; R5: the end of this line, its line end included.
    IntPtrOp $R9 $R7 - $R8
    System::Call 'msvcrt::memchr(p R8, i 10, p R9) p .R5 ?c'
    ${If} $R5 P= 0
      StrCpy $R5 $R7
    ${Else}
      IntPtrOp $R5 $R5 + 1
    ${EndIf}
    ${If} $R6 P<> 0
    ${AndIf} $R6 P< $R8
      System::Call 'msvcrt::strstr(p R8, m "${HOSTS_MARKER}") p .R6 ?c'
    ${EndIf}
    ${If} $R6 P= 0
    ${OrIf} $R6 P>= $R5
      IntPtrOp $R9 $R5 - $R8
      System::Call 'kernel32::WriteFile(p R1, p R8, i R9, *i .R2, p 0) i .R4'
      ${If} $R4 = 0
      ${OrIf} $R2 <> $R9
        StrCpy $R4 0
        ${Break}
      ${EndIf}
    ${EndIf}
    StrCpy $R8 $R5
  ${Loop}
  FileClose $R1
  ${If} $R4 = 0
    Goto failed
  ${EndIf}
  ; MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH
  System::Call 'kernel32::MoveFileExW(w "$R0.pontiro-new", w R0, i 9) i .R4'
  ${If} $R4 <> 0
    Goto done
  ${EndIf}
failed:
  Delete "$R0.pontiro-new"
  DetailPrint "$(HostsFailed)"
done:
  ${If} $R3 P<> 0
    System::Free $R3
  ${EndIf}
  Pop $R9
  Pop $R8
  Pop $R7
  Pop $R6
  Pop $R5
  Pop $R4
  Pop $R3
  Pop $R2
  Pop $R1
  Pop $R0
FunctionEnd

!macro DeleteRule name
  nsExec::ExecToLog '"${SYSTEM_FOLDER}\netsh.exe" advfirewall firewall delete rule name="${name}"'
  Pop $0
!macroend

Section "Uninstall"
  Call un.StopPrograms

  ${If} ${AtLeastWinVista}
    nsExec::ExecToLog '"${SYSTEM_FOLDER}\schtasks.exe" /delete /tn "${TASK}" /f'
    Pop $0
  ${EndIf}
  DeleteRegValue HKLM "${RUN_KEY}" "${PROGRAM_VALUE}"
  DeleteRegValue HKCU "${RUN_KEY}" "${PROGRAM_VALUE}"
  DeleteRegValue HKLM "${RUN_KEY}" "${RUNNER_VALUE}"

  ; The inbound rules the library added, by their names; netsh removes every rule of that name
  ; and no other.
  ${If} ${AtLeastWinVista}
    !insertmacro DeleteRule "${RULE_SMB}"
    !insertmacro DeleteRule "${RULE_NB_SESSION}"
    !insertmacro DeleteRule "${RULE_NB_NAME}"
    !insertmacro DeleteRule "${RULE_NB_DATAGRAM}"
    !insertmacro DeleteRule "${RULE_ECHO}"
  ${EndIf}

  ; What the program leaves when it could not end in order: its shares, its service account and
  ; its lines in the hosts file. /y answers any question net asks (open files on a share).
  nsExec::ExecToLog '"${SYSTEM_FOLDER}\net.exe" share tnSharedFolder$$ /delete /y'
  Pop $0
  nsExec::ExecToLog '"${SYSTEM_FOLDER}\net.exe" share tnSecurFolder$$ /delete /y'
  Pop $0
  nsExec::ExecToLog '"${SYSTEM_FOLDER}\net.exe" user tnNetUser /delete /y'
  Pop $0
  Call un.RemoveHostsLines

  ; The incoming folder lies in the folder the settings name, or else beside the program.
  ReadINIStr $1 "$INSTDIR\Pontiro.ini" "SYSTEM" "IncomingFolder"
  ${If} $1 == ""
    StrCpy $1 "$INSTDIR"
  ${EndIf}
  StrCpy $1 "$1\PontiroIncoming"

  Delete /REBOOTOK "$INSTDIR\Pontiro.exe"
  Delete /REBOOTOK "$INSTDIR\KvNetlib.dll"
  Delete /REBOOTOK "$INSTDIR\KvMultiLang.dll"
  Delete /REBOOTOK "$INSTDIR\KvCmdRunner.exe"
  Delete "$INSTDIR\ThirdPartyNotices.txt"
  Delete "$INSTDIR\Res\net.ico"
  Delete "$INSTDIR\Res\net_d.ico"
  RMDir "$INSTDIR\Res"
  Delete "$INSTDIR\XPHome\Sharing.htm"
  RMDir "$INSTDIR\XPHome"
  Delete "$INSTDIR\Lang\Japanese.lng"
  RMDir "$INSTDIR\Lang"
  ; What the programs write beside themselves.
  Delete "$INSTDIR\Pontiro.ini"
  Delete "$INSTDIR\KvMultiLang.ini"
  Delete "$INSTDIR\debug.log"
  Delete "$INSTDIR\or.bat"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"

  RMDir /r "$SMPROGRAMS\${PRODUCT}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"

  StrCpy $IncomingNote ""
  ${If} ${FileExists} "$1\*.*"
    DetailPrint "$(IncomingKept) $1"
    StrCpy $IncomingNote "$\r$\n$\r$\n$(IncomingKept)$\r$\n$1"
  ${EndIf}
SectionEnd
