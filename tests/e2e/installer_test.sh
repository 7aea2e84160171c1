#!/usr/bin/env bash
# The tree's installer: a Japanese user gets its pages in Japanese; a silent install gives the
# program's folders their own access list, puts the stripped programs with the real network
# library and the third-party notices, the Start-menu entries, the runner's Run value and
# Pontiro's logon task in place, and the installed Pontiro puts up its icon; an interactive
# install over it (the welcome and finish pages are kept as screenshots) stops the running
# copies first, this session's by their close request and another desktop's by their program's
# path, keeps Pontiro.ini and starts both programs from its finish page; a silent uninstall stops
# them again, removes the library's firewall rules by name and everything but the incoming
# folder, and only the program's lines of the hosts file; an interactive uninstall says on its
# finish page (kept as a screenshot) that it kept the folder. On the XP family, Pontiro starts
# from the installing administrator's own Run key, not every user's.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup pontiro
: "${E2E_INSTALLER:?}"
[ -f "$E2E_INSTALLER" ] || e2e_fail "no installer at $E2E_INSTALLER: build the win$E2E_WORD_SIZE tree with NSIS installed (scripts/install-deps.sh)"

readonly RUNNER="TfrmKvCmdRunner|KORVAT Command Runner - Real"
readonly RUN_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Run'
readonly UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pontiro'
drive_c=$WINEPREFIX/drive_c
app="$drive_c/Program Files/Pontiro"
app_win='C:\Program Files\Pontiro'
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Pontiro"
task="$drive_c/windows/system32/tasks/Pontiro"
hosts="$drive_c/windows/system32/drivers/etc/hosts"
shipped=(Pontiro.exe KvNetlib.dll KvMultiLang.dll KvCmdRunner.exe ThirdPartyNotices.txt Res/net.ico
         Res/net_d.ico XPHome/Sharing.htm Lang/Japanese.lng Uninstall.exe)
readonly USER_RUN_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
readonly FOLDER_SDDL='O:BAD:PAI(A;OICI;FA;;;BA)(A;OICI;FA;;;SY)(A;OICI;0x1200a9;;;BU)'

cp "$E2E_INSTALLER" "$E2E_WORK/setup.exe"

reg_value() { # reg_value KEY VALUE: prints the value's data; fails when there is none
  wine_env_run "$E2E_WORK/reg.out" reg query "$1" /v "$2" || return 1
  tr -d '\r' <"$E2E_WORK/reg.out" | awk -v name="$2" '$1 == name { sub(/^[ \t]*[^ \t]+[ \t]+REG_[A-Z_]+[ \t]+/, ""); print }'
}

# The hosts file as another program left it: the program's lines (one as the last line, without
# a line end) among lines of other origin with CR LF, LF alone and bytes of other code pages.
printf '# hosts of the machine\r\n127.0.0.1\tlocalhost\r\n192.168.123.3\tPC-3\t\t\t#created by PTO\r\n' >"$hosts"
printf '10.0.0.1\tnas # caf\xc3\xa9 \xff\n192.168.123.4\tPC-4\t\t\t#created by PTO\r\n::1\tlocalhost\r\n' >>"$hosts"
printf '192.168.123.5\tPC-5\t\t\t#created by PTO' >>"$hosts"
printf '# hosts of the machine\r\n127.0.0.1\tlocalhost\r\n10.0.0.1\tnas # caf\xc3\xa9 \xff\n::1\tlocalhost\r\n' >"$E2E_WORK/hosts.expected"

# The installer's (or the uninstaller's) window by its handle: its caption changes from page to
# page and with the language.
setup_window() { e2e_driver list | awk '/visible=1 class="#32770" text="Pontiro / { print $1; exit }' | grep .; }
button() { # button TEXT: the handle of the installer's button with that caption
  e2e_child "$window" "class=\"Button\" text=\"$1\""
}

e2e_step "a Japanese user gets the installer in Japanese"
e2e_japanese_font
LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 wine_env_start "$E2E_WORK/setup-ja.out" "$E2E_WORK/setup.exe"
setup=$WINE_ENV_PID
wine_env_wait_for 20 setup_window >/dev/null || e2e_fail "no installer window:"$'\n'"$(e2e_driver list)"
window=$(setup_window)
wine_env_wait_for 10 button "次へ(&N) >" >/dev/null || e2e_fail "the installer is not in Japanese:"$'\n'"$(e2e_driver children "$window")"
sleep 0.5
e2e_keep_window "#32770" welcome-japanese
kill "$setup"
e2e_wait_exit "$setup" 10 || e2e_fail "the Japanese installer did not end"
e2e_driver wait-gone "$window" 10000 >/dev/null || e2e_fail "the Japanese installer's window stayed"

# KvCmdRunner.exe processes of this prefix (the Wine test machine may run other prefixes' copies).
runners_running() {
  local pid
  for pid in $(wine_env_prefix_pids); do
    tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline" | grep -qF 'Pontiro\KvCmdRunner.exe' && return 0
  done
  return 1
}

e2e_step "silent install"
# Wine keeps no access list of a file, so its trace of the installer's security calls stands in:
# each folder gets the descriptor's owner, then its list as protected (0x80000004).
WINEDEBUG=-all,trace+advapi,trace+security,trace+taskschd wine_env_run "$E2E_WORK/install.out" "$E2E_WORK/setup.exe" /S ||
  e2e_fail "the silent install ended with $?"
tr -d '\r' <"$E2E_WORK/install.out.err" | grep -E 'StringSecurityDescriptorToSecurityDescriptorW|SetNamedSecurityInfoW' >"$E2E_WORK/acl-calls.txt" || true
cp "$E2E_WORK/acl-calls.txt" "$E2E_ARTIFACTS/acl-calls.txt"
# call_made NAME INFO OWNER DACL: a SetNamedSecurityInfoW call on NAME with that information
# mask, whose owner and list pointers are null (0) or given (1); the group and audit list are null.
call_made() {
  grep -F "SetNamedSecurityInfoW L\"$1\" 1 $2 " "$E2E_WORK/acl-calls.txt" | awk -v owner="$3" -v dacl="$4" '
    { if (($(NF-3) !~ /^0+$/) == owner && $(NF-2) ~ /^0+$/ && ($(NF-1) !~ /^0+$/) == dacl && $NF ~ /^0+$/) found = 1 }
    END { exit !found }'
}
grep -qF "ConvertStringSecurityDescriptorToSecurityDescriptorW L\"$FOLDER_SDDL\"" "$E2E_WORK/acl-calls.txt" ||
  e2e_fail "the folders' descriptor is not $FOLDER_SDDL:"$'\n'"$(cat "$E2E_WORK/acl-calls.txt")"
for folder in '' '\\Res' '\\XPHome' '\\Lang'; do
  name="C:\\\\Program Files\\\\Pontiro$folder"
  call_made "$name" 1 1 0 || e2e_fail "the owner of $name was not set:"$'\n'"$(cat "$E2E_WORK/acl-calls.txt")"
  call_made "$name" -2147483644 0 1 || e2e_fail "$name did not get its own protected access list:"$'\n'"$(cat "$E2E_WORK/acl-calls.txt")"
done
[ "$(grep -c SetNamedSecurityInfoW "$E2E_WORK/acl-calls.txt")" = 8 ] || e2e_fail "other security calls than the four folders':"$'\n'"$(cat "$E2E_WORK/acl-calls.txt")"
for file in "${shipped[@]}"; do
  [ -f "$app/$file" ] || e2e_fail "not installed: $file"
done
for file in Pontiro.exe KvNetlib.dll KvMultiLang.dll KvCmdRunner.exe; do
  grep -aq '\.debug_' "$app/$file" && e2e_fail "$file carries debug information"
done
# The notices of the statically linked runtime libraries, as dist/ has them, named by the README.
cmp "$PONTIRO_DIST_DIR/ThirdPartyNotices.txt" "$app/ThirdPartyNotices.txt" || e2e_fail "the installed notices are not dist/'s"
for text in 'GCC RUNTIME LIBRARY EXCEPTION' 'GNU GENERAL PUBLIC LICENSE' 'Version 3, 29 June 2007' 'Upstream-Name: mingw-w64' \
            'mingw-w64-libraries/winpthreads' 'License: ZPL-2.1'; do
  grep -qF "$text" "$app/ThirdPartyNotices.txt" || e2e_fail "the notices lack: $text"
done
grep -qF ThirdPartyNotices.txt "$PONTIRO_SOURCE_DIR/README.md" || e2e_fail "the README does not name the notices file"
# The lab build names its journal; the real one, which a user gets, does not.
grep -aq KvNetlib.journal "$E2E_LAB_NETLIB/KvNetlib.dll" || e2e_fail "the lab library no longer names its journal: mend this check"
grep -aq KvNetlib.journal "$app/KvNetlib.dll" && e2e_fail "the lab KvNetlib.dll was installed"
for link in Pontiro.lnk "Uninstall Pontiro.lnk"; do
  [ -f "$menu/$link" ] || e2e_fail "no Start-menu entry $link; the menu holds: $(ls "$menu" 2>&1)"
  # The shortcut names its icon as UTF-16 text.
  tr -d '\0' <"$menu/$link" | grep -aqF 'Pontiro\Res\net.ico' || e2e_fail "the entry $link does not show the program's icon"
done
runner_value=$(reg_value "$RUN_KEY" PontiroCmdRunner) || e2e_fail "no Run value for the command runner"
[ "$runner_value" = "\"$app_win\\KvCmdRunner.exe\"" ] || e2e_fail "the runner's Run value is $runner_value"
reg_value "$RUN_KEY" Pontiro >/dev/null && e2e_fail "Pontiro has a Run value beside its task"
reg_value "$USER_RUN_KEY" Pontiro >/dev/null && e2e_fail "Pontiro has a user's Run value beside its task"
# Wine keeps a registered task's description and settings; it drops its trigger, principal and
# command, so those cannot be checked here.
[ -f "$task" ] || e2e_fail "no logon task"
grep -q 'Starts KORVAT Pontiro at logon.' "$task" || e2e_fail "the task is not ours:"$'\n'"$(cat "$task")"
grep -q '<ExecutionTimeLimit>PT0S</ExecutionTimeLimit>' "$task" || e2e_fail "the task has a time limit:"$'\n'"$(cat "$task")"
grep -q '<DisallowStartIfOnBatteries>false</DisallowStartIfOnBatteries>' "$task" || e2e_fail "the task waits for mains power"
# A second administrator's logon starts a copy in that session; at an interactive program's priority.
# Wine stores every task as IgnoreNew; its trace of reading the installer's task shows the policy.
tr -d '\r' <"$E2E_WORK/install.out.err" | grep -A1 'read_settings Element: L"MultipleInstancesPolicy"' |
  grep -q 'read_text_value L"Parallel"' || e2e_fail "the task ignores a second logon"
grep -q '<Priority>5</Priority>' "$task" || e2e_fail "the task runs below an interactive priority:"$'\n'"$(cat "$task")"
reg_value "$UNINSTALL_KEY" UninstallString >/dev/null || e2e_fail "no entry in the list of installed programs"

e2e_step "the installed program puts up its icon; the runner starts beside it"
wine_env_start "$E2E_WORK/pontiro-1.out" "$app/Pontiro.exe"
pontiro=$WINE_ENV_PID
e2e_wait_ready
e2e_wait_tray_icons 1 10
# The runner on a desktop of its own stands in for a copy in another user's session: the
# installer's close request cannot reach its window there.
wine_env_start "$E2E_WORK/runner-1.out" explorer.exe /desktop=OtherSession,640x480 "$app_win\KvCmdRunner.exe"
wine_env_wait_for 20 runners_running || e2e_fail "the runner did not start on the other desktop"
sleep 2
e2e_driver wait-window "$RUNNER" 2000 >/dev/null && e2e_fail "the other desktop's runner is within the close request's reach: mend this check"
mkdir -p "$app/PontiroIncoming"
echo "arrived from a peer" >"$app/PontiroIncoming/kept.txt"
printf '[SYSTEM]\r\nUSER_DEFINED_PUBLIC=1\r\n[e2e]\r\nkept=yes\r\n' >>"$app/Pontiro.ini"

e2e_step "interactive install over it: welcome, folder, finish"
wine_env_start "$E2E_WORK/upgrade.out" "$E2E_WORK/setup.exe"
setup=$WINE_ENV_PID
wine_env_wait_for 20 setup_window >/dev/null || e2e_fail "no installer window:"$'\n'"$(e2e_driver list)"
window=$(setup_window)
wine_env_wait_for 20 button "&Next >" >/dev/null || e2e_fail "no welcome page"
sleep 0.5
e2e_keep_window "#32770" welcome
e2e_driver click "$(button "&Next >")" >/dev/null || e2e_fail "cannot press Next"
wine_env_wait_for 10 button "&Install" >/dev/null || e2e_fail "no folder page"
e2e_driver click "$(button "&Install")" >/dev/null || e2e_fail "cannot press Install"
wine_env_wait_for 60 button "&Finish" >/dev/null || e2e_fail "no finish page"
e2e_wait_exit "$pontiro" 5 || e2e_fail "the upgrade left the old Pontiro running"
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "the old Pontiro ended with $E2E_EXIT_CODE"
runners_running && e2e_fail "the upgrade left the other desktop's runner running"
e2e_child "$window" 'class="Button" text="Start Pontiro now"' >/dev/null || e2e_fail "the finish page offers no start"
sleep 0.5
e2e_keep_window "#32770" finish
e2e_driver click "$(button "&Finish")" >/dev/null || e2e_fail "cannot press Finish"
e2e_wait_exit "$setup" 20 || e2e_fail "the installer did not end after Finish"
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "the interactive install ended with $E2E_EXIT_CODE"
grep -q '^kept=yes' <(e2e_lines "$app/Pontiro.ini") || e2e_fail "the upgrade lost Pontiro.ini:"$'\n'"$(cat "$app/Pontiro.ini")"

e2e_step "the finish page started both programs (they end with the prefix's server)"
e2e_wait_ready
e2e_wait_tray_icons 1 10
e2e_driver wait-window "$RUNNER" 20000 >/dev/null || e2e_fail "the finish page did not start the runner"

e2e_step "silent uninstall while both programs run"
# Wine's netsh keeps no firewall rules: a stand-in records the commands the uninstaller gives it.
system32="$drive_c/windows/system32"
cp "$E2E_DRIVER" "$system32/netsh.exe"
# The uninstaller runs from a copy of itself in the temporary folder and ends at once; its copy
# has finished when its last traces are gone.
WINEDLLOVERRIDES="$WINEDLLOVERRIDES;netsh.exe=n" wine_env_run "$E2E_WORK/uninstall.out" "$app/Uninstall.exe" /S ||
  e2e_fail "the uninstaller ended with $?"
uninstalled() { [ ! -e "$app/Uninstall.exe" ] && [ ! -e "$menu" ] && ! reg_value "$UNINSTALL_KEY" UninstallString >/dev/null; }
wine_env_wait_for 60 uninstalled || e2e_fail "the uninstall did not finish; left: $(ls -R "$app" "$menu" 2>&1)"
e2e_driver wait-gone "$E2E_MAIN" 10000 >/dev/null || e2e_fail "the uninstall left Pontiro running"
e2e_driver wait-gone "$RUNNER" 10000 >/dev/null || e2e_fail "the uninstall left the runner running"
e2e_wait_tray_icons 0 5
for file in "${shipped[@]}" Pontiro.ini Res XPHome Lang; do
  [ -e "$app/$file" ] && e2e_fail "left after the uninstall: $file"
done
[ "$(ls -A "$app")" = PontiroIncoming ] || e2e_fail "the program's folder holds more than the incoming folder: $(ls -A "$app")"
[ "$(cat "$app/PontiroIncoming/kept.txt")" = "arrived from a peer" ] || e2e_fail "the incoming folder lost its file"
[ -e "$task" ] && e2e_fail "the logon task is still there"
reg_value "$RUN_KEY" PontiroCmdRunner >/dev/null && e2e_fail "the runner's Run value is still there"
cmp "$E2E_WORK/hosts.expected" "$hosts" >/dev/null || e2e_fail "the hosts file is not the expected one:"$'\n'"$(od -c "$hosts" | head -20)"
cp "$hosts" "$E2E_ARTIFACTS/hosts.after"
# Exactly the rules the real library adds, each by its name (the library holds them as UTF-16).
strings -el "$PONTIRO_DIST_DIR/KvNetlib.dll" | grep '^KORVAT Pontiro link: ' | sort >"$E2E_WORK/rules.expected"
[ "$(wc -l <"$E2E_WORK/rules.expected")" = 5 ] || e2e_fail "the real library does not name five rules: $(cat "$E2E_WORK/rules.expected")"
e2e_lines "$system32/netsh-calls.txt" | cp /dev/stdin "$E2E_ARTIFACTS/netsh-calls.txt"
e2e_lines "$system32/netsh-calls.txt" | sed -n 's/^.*netsh\.exe" advfirewall firewall delete rule name="\(.*\)"$/\1/p' | sort >"$E2E_WORK/rules.deleted"
[ "$(e2e_lines "$system32/netsh-calls.txt" | wc -l)" = 5 ] || e2e_fail "the uninstaller gave netsh other commands:"$'\n'"$(cat "$system32/netsh-calls.txt")"
cmp "$E2E_WORK/rules.expected" "$E2E_WORK/rules.deleted" >/dev/null ||
  e2e_fail "the uninstaller did not delete the library's rules by name:"$'\n'"$(cat "$system32/netsh-calls.txt")"


e2e_step "an interactive uninstall says that it kept the incoming folder"
wine_env_run "$E2E_WORK/install-2.out" "$E2E_WORK/setup.exe" /S || e2e_fail "the second silent install ended with $?"
wine_env_start "$E2E_WORK/uninstall-2.out" "$app/Uninstall.exe"
uninstaller=$WINE_ENV_PID
wine_env_wait_for 20 setup_window >/dev/null || e2e_fail "no uninstaller window:"$'\n'"$(e2e_driver list)"
window=$(setup_window)
wine_env_wait_for 10 button "&Uninstall" >/dev/null || e2e_fail "no confirmation page"
e2e_driver click "$(button "&Uninstall")" >/dev/null || e2e_fail "cannot press Uninstall"
wine_env_wait_for 60 button "&Finish" >/dev/null || e2e_fail "no finish page in the uninstaller"
e2e_child "$window" 'PontiroIncoming' | grep -q . || e2e_fail "the finish page does not name the kept folder:"$'\n'"$(e2e_driver children "$window")"
e2e_driver children "$window" | grep -q 'The incoming folder and everything in it were kept:' ||
  e2e_fail "the finish page does not say that the incoming folder was kept"
sleep 0.5
e2e_keep_window "#32770" uninstall-finish
e2e_driver click "$(button "&Finish")" >/dev/null || e2e_fail "cannot press Finish"
e2e_wait_exit "$uninstaller" 20 || e2e_fail "the uninstaller did not end after Finish"
wine_env_wait_for 30 uninstalled || e2e_fail "the interactive uninstall left traces"

e2e_step "on the XP family: the installing administrator's own Run key, not every user's"
wine_env_run "$E2E_WORK/reg.out" reg add 'HKCU\Software\Wine' /v Version /d winxp64 /f || e2e_fail "cannot make the prefix XP"
wine_env_run "$E2E_WORK/install-xp.out" "$E2E_WORK/setup.exe" /S || e2e_fail "the XP install ended with $?"
user_value=$(reg_value "$USER_RUN_KEY" Pontiro) || e2e_fail "no Run value of the installing administrator"
[ "$user_value" = "\"$app_win\\Pontiro.exe\"" ] || e2e_fail "the administrator's Run value is $user_value"
reg_value "$RUN_KEY" Pontiro >/dev/null && e2e_fail "every user's Run key starts Pontiro"
wine_env_run "$E2E_WORK/uninstall-xp.out" "$app/Uninstall.exe" /S || e2e_fail "the XP uninstall ended with $?"
wine_env_wait_for 60 uninstalled || e2e_fail "the XP uninstall did not finish"
reg_value "$USER_RUN_KEY" Pontiro >/dev/null && e2e_fail "the administrator's Run value is still there"
wine_env_run "$E2E_WORK/reg.out" reg delete 'HKCU\Software\Wine' /v Version /f || true
