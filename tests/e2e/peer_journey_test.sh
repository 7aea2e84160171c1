#!/usr/bin/env bash
# The main job from start to end, with the real command runner beside the program: "Connect",
# "Refresh" finds three peers on a lab cable, "Open" on the ordinary peer logs on with the service
# account and "Open" on the secure one with the typed account; each time the runner runs or.bat
# through the command interpreter, whose last line opens the file explorer on the peer's folder,
# and answers only once the batch has ended, that is once the folder window is closed (Windows'
# explorer hands the folder to the shell and ends at once). The program then deletes the batch
# file. At exit the runner stays, ready for the next start. The interpreter looks for "explorer"
# in the batch's folder first, so the driver there stands in for the file explorer and writes
# down each folder it was asked to show.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup pontiro

e2e_three_peers_lab
readonly RUNNER="TfrmKvCmdRunner|KORVAT Command Runner - Real"
readonly SHARED='\\SHARED-PC\tnSharedFolder$' SECURE='\\SECURE-PC\tnSecurFolder$'
cp "$E2E_DRIVER" "$E2E_APP/explorer.exe"
readonly CALLS=$E2E_APP/explorer-calls.txt

e2e_step "the command runner starts, as at the user's logon"
wine_env_start "$E2E_WORK/runner.out" "$E2E_APP/KvCmdRunner.exe"
runner=$WINE_ENV_PID
e2e_driver wait-window "$RUNNER" 20000 >/dev/null || e2e_fail "the runner's window never appeared"

e2e_start_pontiro -DEBUG
e2e_wait_ready
e2e_wait_tray_icons 1 10

e2e_step "Connect and Refresh: three peers"
e2e_tray_menu_keys down return
e2e_wait_visible TfrmPCList 20 || e2e_fail "no peer list:"$'\n'"$(e2e_lines "$E2E_JOURNAL")"
children=$(e2e_driver children "TfrmPCList|")
list=$(grep 'class="ListBox"' <<<"$children" | cut -d' ' -f1)
refresh=$(grep 'text="Refresh"' <<<"$children" | cut -d' ' -f1)
open=$(grep 'text="Open"' <<<"$children" | cut -d' ' -f1)
e2e_driver click "$refresh" >/dev/null || e2e_fail "cannot press Refresh"
readonly PEERS=$'BARE-PC\nSECURE-PC\nSHARED-PC'
listed() { [ "$(e2e_driver lb-items "$list")" = "$PEERS" ] && ! e2e_visible TfrmSearch; }
wine_env_wait_for 40 listed || e2e_fail "list: $(e2e_driver lb-items "$list")"
e2e_keep_window TfrmPCList peer-list

IFS=, read -r lx ly _ _ <<<"$(e2e_rect "$(grep "^$list " <<<"$children")")"
item_height=$(e2e_driver send "$list" 0x01A1 0 0)  # LB_GETITEMHEIGHT
# open_peer INDEX: a click on the list's item and "Open".
open_peer() {
  xdotool mousemove $((lx + 30)) $((ly + item_height * $1 + item_height / 2)) click 1
  sleep 0.5
  e2e_driver click "$open" >/dev/null || e2e_fail "cannot press Open"
}
# explorer_on TARGET: the batch has come to its last line: a folder window on the peer's folder
# is open, and the batch file is still there, as the runner has not answered.
explorer_on() { [ "$(e2e_lines "$CALLS" 2>/dev/null | tail -1)" = "explorer $1" ] && e2e_visible StandInExplorer && [ -f "$E2E_APP/or.bat" ]; }
# answered: the window closed, the batch has ended, and the program, answered, has deleted it.
answered() { ! e2e_visible StandInExplorer && [ ! -f "$E2E_APP/or.bat" ]; }
# see_folder_and_close TARGET SCREENSHOT
see_folder_and_close() {
  wine_env_wait_for 30 explorer_on "$1" || e2e_fail "no folder window on $1:"$'\n'"$(e2e_lines "$CALLS")"
  sleep 1
  [ -f "$E2E_APP/or.bat" ] || e2e_fail "the program went on while the batch still ran"
  wine_env_screenshot "$E2E_ARTIFACTS/$2"
  e2e_driver post "StandInExplorer|" 0x0010 0 0 >/dev/null || e2e_fail "cannot close the folder window"
  wine_env_wait_for 30 answered || e2e_fail "after the folder window, or.bat remains"
}

e2e_step "Open the ordinary peer: the service account's logon, the runner, the explorer"
open_peer 2
see_folder_and_close "$SHARED" explorer-ordinary-peer.png
e2e_lines "$E2E_JOURNAL" | grep -qxF "NetUse(\"$SHARED\", \"tnNetUser\", \"***\", 0) = 0" ||
  e2e_fail "no logon with the service account:"$'\n'"$(e2e_lines "$E2E_JOURNAL" | grep NetUse)"
e2e_visible TfrmPCList || e2e_fail "the peer list is gone"

e2e_step "Open the secure peer: the login dialog, the typed account's logon, the runner, the explorer"
open_peer 1
e2e_wait_visible TfrmAskAccount 10 || e2e_fail "no login dialog:"$'\n'"$(e2e_driver list)"
xdotool type --delay 30 demo
xdotool key Tab
xdotool type --delay 30 'Demo-1234'
sleep 0.5
ok=$(e2e_driver children "TfrmAskAccount|" | grep 'text="Ok"' | cut -d' ' -f1)
e2e_driver click "$ok" >/dev/null || e2e_fail "cannot press Ok"
see_folder_and_close "$SECURE" explorer-secure-peer.png
e2e_lines "$E2E_JOURNAL" | grep -qxF "NetUse(\"$SECURE\", \"demo_pn\", \"***\", 0) = 0" ||
  e2e_fail "no logon with demo_pn:"$'\n'"$(e2e_lines "$E2E_JOURNAL" | grep NetUse)"
grep -qF 'Demo-1234' "$E2E_APP/debug.log" && e2e_fail "the debug log shows the password"

e2e_step "exit: the runner stays for the program's next start"
e2e_driver post "TfrmPCList|" 0x0010 0 0 >/dev/null
e2e_driver wait-window "$E2E_MAIN" 5000 >/dev/null || e2e_fail "the main window does not answer"
e2e_close_request 153
e2e_expect_exit "$E2E_PONTIRO_PID" 20
sleep 1
wine_env_gone "$runner" && e2e_fail "the runner ended with the program"
e2e_driver wait-window "$RUNNER" 5000 >/dev/null || e2e_fail "the runner's window is gone"
[ -f "$E2E_APP/or.bat" ] && e2e_fail "or.bat is still there after the exit"
[ "$(e2e_lines "$CALLS")" = "explorer $SHARED"$'\n'"explorer $SECURE" ] || e2e_fail "folders shown: $(e2e_lines "$CALLS")"
