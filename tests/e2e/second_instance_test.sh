#!/usr/bin/env bash
# A second start, while the program runs, ends at once without a window or icon of its own.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup pontiro

e2e_start_pontiro
first=$E2E_PONTIRO_PID
e2e_wait_ready
e2e_wait_tray_icons 1 10

e2e_step "second start, without a window"
# Wine's window trace names every window the process creates; the hidden application window
# ("KORVAT Pontiro") used to come before the single-instance check.
WINEDEBUG=trace+win e2e_start_pontiro
e2e_expect_exit "$E2E_PONTIRO_PID" 10
if created=$(grep 'CreateWindowEx' "$E2E_WORK/pontiro-$E2E_RUNS.out"); then
  e2e_fail "the second start created windows:"$'\n'"$created"
fi

e2e_step "the first one is alone and still answers"
mains=$(e2e_driver list | grep -c 'class="TfrmMain"' || true)
[ "$mains" = 1 ] || e2e_fail "$mains main windows"
[ "$(e2e_tray_icons | grep -c .)" = 1 ] || e2e_fail "tray icons: $(e2e_tray_icons)"
e2e_wait_ready
wine_env_gone "$first" && e2e_fail "the first instance ended"

e2e_close_request 153
e2e_expect_exit "$first" 15
