#!/usr/bin/env bash
# When the taskbar is created again (the shell restarted and lost every icon), the program puts
# its icon up again on the "TaskbarCreated" message, and only then.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup pontiro

e2e_start_pontiro
e2e_wait_ready
e2e_wait_tray_icons 1 10
# The 3000 ms start-up timer adds the icon once more; past it, nothing re-adds it by itself.
sleep 4

e2e_step "the shell loses the icon"
e2e_driver tray-delete "$E2E_MAIN" 0 >/dev/null || e2e_fail "cannot remove the icon"
e2e_wait_tray_icons 0 5
sleep 1
[ -z "$(e2e_tray_icons)" ] || e2e_fail "the icon came back without TaskbarCreated"

e2e_step "TaskbarCreated: the icon is back, once"
e2e_driver post "$E2E_MAIN" TaskbarCreated 0 0 >/dev/null || e2e_fail "cannot post TaskbarCreated"
e2e_wait_tray_icons 1 5
sleep 1
[ "$(e2e_tray_icons | grep -c .)" = 1 ] || e2e_fail "tray icons: $(e2e_tray_icons)"

e2e_close_request 153
e2e_expect_exit "$E2E_PONTIRO_PID" 15
