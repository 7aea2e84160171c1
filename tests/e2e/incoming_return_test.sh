#!/usr/bin/env bash
# A pulled cable switches the incoming folder off, and the cable's return switches it on again
# without the account dialog (the lab's adapter loses its media at 25 s and gets it back at 35 s).
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup pontiro

printf 'adapter 0 media on\nadapter 0 media off at 25000\nadapter 0 media on at 35000\n' >"$E2E_APP/KvNetlib.lab"

e2e_start_pontiro -DEBUG
e2e_wait_ready
e2e_wait_tray_icons 1 10

e2e_step "switch on with the public account"
e2e_toggle_incoming
e2e_account_dialog_ok
wine_env_wait_for 20 test -e "$E2E_LOCK" || e2e_fail "not switched on"

e2e_step "the cable goes: switched off within a monitor cycle"
wine_env_wait_for 45 test ! -e "$E2E_LOCK" || e2e_fail "still on after the cable went:"$'\n'"$(e2e_lines "$E2E_JOURNAL" | tail -n 5)"

e2e_step "the cable comes back: switched on again, without the dialog"
wine_env_wait_for 30 test -e "$E2E_LOCK" || e2e_fail "not back on after the cable returned:"$'\n'"$(e2e_lines "$E2E_JOURNAL" | tail -n 5)"
e2e_visible TfrmUseAccount && e2e_fail "the account dialog was shown for the automatic return"
grep -q "Resume incoming by timer" "$E2E_APP/debug.log" || e2e_fail "no resume line in the debug log"

e2e_close_request 153
e2e_expect_exit "$E2E_PONTIRO_PID" 15
test ! -e "$E2E_LOCK" || e2e_fail "the lock file outlived the program"
