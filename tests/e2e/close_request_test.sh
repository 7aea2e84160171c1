#!/usr/bin/env bash
# Another program ends Pontiro with WM_SYSCOMMAND / SC_CLOSE and exactly 153 as the second
# parameter; the same command with another value does not end it.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup pontiro

e2e_start_pontiro
e2e_wait_ready
e2e_wait_tray_icons 1 10

for other in 0 152; do
  e2e_step "SC_CLOSE with $other: the program goes on"
  e2e_close_request "$other"
  sleep 1.5
  wine_env_gone "$E2E_PONTIRO_PID" && e2e_fail "the program ended on SC_CLOSE with $other"
  e2e_wait_ready
  [ "$(e2e_tray_icons | grep -c .)" = 1 ] || e2e_fail "the icon went away on SC_CLOSE with $other"
done

e2e_step "SC_CLOSE with 153: the program ends and takes its icon away"
e2e_close_request 153
e2e_expect_exit "$E2E_PONTIRO_PID" 15
e2e_wait_tray_icons 0 5
