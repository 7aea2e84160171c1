#!/usr/bin/env bash
# The guest setting "forceguest" in the registry of the test's prefix, 1 before the start: the
# program leaves it alone at start, writes 0 while the incoming folder is on (public account),
# and puts 1 back when it is switched off and when the program exits while it is on.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup pontiro

printf 'adapter 0 media on\n' >"$E2E_APP/KvNetlib.lab"
lsa='HKLM\SYSTEM\CurrentControlSet\Control\Lsa'

# The value as reg.exe reads it from the prefix's registry, in decimal.
forceguest() {
  wine_env_run "$E2E_WORK/reg.out" reg query "$lsa" /v forceguest || { echo "none"; return 0; }
  local hex
  hex=$(tr -d '\r' <"$E2E_WORK/reg.out" | awk '$1 == "forceguest" && $2 == "REG_DWORD" { print $3 }')
  [ -n "$hex" ] && echo $((hex)) || echo "unreadable: $(cat "$E2E_WORK/reg.out")"
}
expect_forceguest() {
  local value
  value=$(forceguest)
  [ "$value" = "$1" ] || e2e_fail "forceguest is $value, expected $1 $2"
}

wine_env_run "$E2E_WORK/reg.out" reg add "$lsa" /v forceguest /t REG_DWORD /d 1 /f || e2e_fail "cannot set forceguest"
expect_forceguest 1 "before the start"

e2e_start_pontiro
e2e_wait_ready
e2e_wait_tray_icons 1 10
expect_forceguest 1 "after the start"

# The value is written before the lock file is made and put back before the lock file goes.
e2e_step "On: 0"
e2e_toggle_incoming
e2e_account_dialog_ok
wine_env_wait_for 30 test -e "$E2E_LOCK" || e2e_fail "not switched on"
expect_forceguest 0 "while on"

e2e_step "Off: 1 again"
e2e_toggle_incoming
wine_env_wait_for 20 test ! -e "$E2E_LOCK" || e2e_fail "not switched off"
expect_forceguest 1 "after switching off"

e2e_step "On again, then exit while on: 1 again"
e2e_toggle_incoming
e2e_account_dialog_ok
wine_env_wait_for 30 test -e "$E2E_LOCK" || e2e_fail "not switched on the second time"
expect_forceguest 0 "while on the second time"
e2e_close_request 153
e2e_expect_exit "$E2E_PONTIRO_PID" 15
expect_forceguest 1 "after the exit"
