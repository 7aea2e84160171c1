#!/usr/bin/env bash
# The program speaks only to the KvCmdRunner.exe of its own folder, and waits for its answer
# within the "RUNNER_WAIT_SECONDS" setting, off the user-interface thread: a window of the
# runner's class and title from another folder gets nothing; with the real runner running a
# batch that does not end (the explorer stand-in stays open), the tray menu still opens, or.bat
# is gone once the limit has passed and the user is told, while the runner's private copy runs on
# and goes when the batch ends.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup pontiro

cat >"$E2E_APP/KvNetlib.lab" <<'LAB'
adapter 0 media on
host 192.168.123.4 name SHARED-PC shares tnSharedFolder$
LAB
printf '[SYSTEM]\r\nRUNNER_WAIT_SECONDS=8\r\n' >"$E2E_APP/Pontiro.ini"
readonly RUNNER="TfrmKvCmdRunner|KORVAT Command Runner - Real"
cp "$E2E_DRIVER" "$E2E_APP/explorer.exe"
requests=$E2E_WORK/foreign-requests.txt
# The runner's private copies lie in its user's folder for temporary files.
copies() { find "$E2E_WORK/prefix/drive_c/users" -name 'KvCmdRunner-*.bat' 2>/dev/null; }

e2e_step "a stand-in runner of another folder"
wine_env_start "$E2E_WORK/foreign.out" "$E2E_DRIVER" fake-runner "$(e2e_winpath "$E2E_APP/or.bat")" \
  "$(e2e_winpath "$requests")" 25
foreign=$WINE_ENV_PID
e2e_driver wait-window "$RUNNER" 20000 >/dev/null || e2e_fail "no stand-in runner"

e2e_list_peers Refresh SHARED-PC
IFS=, read -r lx ly _ _ <<<"$(e2e_rect "$(grep "^$list " <<<"$children")")"
open_peer() {
  xdotool mousemove $((lx + 30)) $((ly + 7)) click 1
  sleep 0.5
  e2e_driver click "$open" >/dev/null || e2e_fail "cannot press Open"
}
open_peer
refused() { grep -q 'Command runner refused: its window belongs to' "$E2E_APP/debug.log"; }
wine_env_wait_for 20 refused || e2e_fail "no refusal in the log:"$'\n'"$(e2e_lines "$E2E_APP/debug.log" | tail -5)"
[ -s "$requests" ] && e2e_fail "the stand-in of another folder got a request:"$'\n'"$(cat "$requests")"
[ -f "$E2E_APP/or.bat" ] && e2e_fail "or.bat was written for a stand-in of another folder"
e2e_expect_exit "$foreign" 40

e2e_step "the real runner, a batch that does not end: the tray answers while the program waits"
wine_env_start "$E2E_WORK/runner.out" "$E2E_APP/KvCmdRunner.exe"
runner=$WINE_ENV_PID
e2e_driver wait-window "$RUNNER" 20000 >/dev/null || e2e_fail "the runner's window never appeared"
opened=$SECONDS
open_peer
running() { e2e_visible StandInExplorer && [ -f "$E2E_APP/or.bat" ]; }
wine_env_wait_for 20 running || e2e_fail "the batch did not come to the explorer:"$'\n'"$(e2e_driver list)"
[ "$(copies | grep -c .)" = 1 ] || e2e_fail "the runner's private copy: $(copies)"
menu=$(e2e_open_tray_menu) || e2e_fail "the tray menu does not open while the program waits for the runner"
e2e_close_menu "$menu"
waited=$((SECONDS - opened))
[ "$waited" -lt 8 ] || echo "note: the tray was checked only after $waited s"

e2e_step "the limit passes: or.bat goes, the user is told, the batch runs on"
told() { [ ! -f "$E2E_APP/or.bat" ] && e2e_driver list | grep -q 'visible=1 class="#32770"'; }
wine_env_wait_for 30 told || e2e_fail "after the limit: $(ls "$E2E_APP" | grep -c or.bat) or.bat,"$'\n'"$(e2e_driver list)"
wine_env_screenshot "$E2E_ARTIFACTS/runner-no-answer.png"
grep -q 'Command runner gave no answer within 8 s' "$E2E_APP/debug.log" || e2e_fail "no timeout in the log"
e2e_visible StandInExplorer || e2e_fail "the batch was cut short"
box=$(e2e_driver list | grep 'visible=1 class="#32770"' | head -1 | cut -d' ' -f1)
e2e_driver keys "$box" return >/dev/null || e2e_fail "cannot close the message box"
e2e_driver post "StandInExplorer|" 0x0010 0 0 >/dev/null || e2e_fail "cannot close the folder window"
no_copies() { [ -z "$(copies)" ]; }
wine_env_wait_for 20 no_copies || e2e_fail "the runner's copy stays after the batch: $(copies)"

e2e_step "exit"
e2e_driver post "TfrmPCList|" 0x0010 0 0 >/dev/null
e2e_driver wait-window "$E2E_MAIN" 5000 >/dev/null || e2e_fail "the main window does not answer"
e2e_close_request 153
e2e_expect_exit "$E2E_PONTIRO_PID" 20
wine_env_gone "$runner" && e2e_fail "the runner ended with the program"
true
