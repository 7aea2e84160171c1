#!/usr/bin/env bash
# At exit the program finds the command runner by its class and title, tells it that the
# program ends (2025, 14389, 259) and waits for its answer, then deletes or.bat; the runner
# goes on running.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup pontiro

readonly RUNNER="TfrmKvCmdRunner|KORVAT Command Runner - Real"
# Wine's message trace of the runner shows what reached its window.
WINEDEBUG=trace+msg wine_env_start "$E2E_WORK/runner.out" "$E2E_APP/KvCmdRunner.exe"
runner=$WINE_ENV_PID
e2e_driver wait-window "$RUNNER" 20000 >/dev/null || e2e_fail "the runner's window never answered"

e2e_start_pontiro
pontiro=$E2E_PONTIRO_PID
e2e_wait_ready
printf 'net use \\\\PC-2\\tnSecurFolder$ /delete\r\n' >"$E2E_APP/or.bat"

e2e_step "exit: the runner hears the program ends, or.bat goes"
e2e_close_request 153
e2e_expect_exit "$pontiro" 20
[ -f "$E2E_APP/or.bat" ] && e2e_fail "or.bat is still there after exit"
grep -Eq 'msg 7e9 .* wp 3835 lp 103\b' "$E2E_WORK/runner.out" ||
  e2e_fail "the runner's trace shows no (2025, 14389, 259):"$'\n'"$(grep -i 7e9 "$E2E_WORK/runner.out" | head -5)"
grep -Eq 'msg 7e9 .* wp 3835 lp 5303\b' "$E2E_WORK/runner.out" && e2e_fail "the runner was asked to run a batch at exit"
wine_env_gone "$runner" && e2e_fail "the runner ended with the program"
e2e_driver wait-window "$RUNNER" 5000 >/dev/null || e2e_fail "the runner's window is gone"
