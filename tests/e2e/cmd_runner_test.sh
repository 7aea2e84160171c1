#!/usr/bin/env bash
# KvCmdRunner.exe: a hidden window found by class and title, one per session, that runs the
# batch file of its own folder and answers only when the batch has ended; the batch's escaped
# texts reach the program it starts literally; "the program ends" leaves it running.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup

readonly RUNNER="TfrmKvCmdRunner|KORVAT Command Runner - Real"
[ -f "$E2E_APP/KvCmdRunner.exe" ] || e2e_fail "KvCmdRunner.exe is missing in dist/"
# The batch calls the driver from the runner's folder, where it runs.
cp "$E2E_DRIVER" "$E2E_APP/e2e-driver.exe"
app=$(e2e_winpath "$E2E_APP")

e2e_step "the runner's window: top-level and hidden"
wine_env_start "$E2E_WORK/runner.out" "$E2E_APP/KvCmdRunner.exe"
runner=$WINE_ENV_PID
e2e_driver wait-window "$RUNNER" 20000 >/dev/null || e2e_fail "the runner's window never answered"
windows=$(e2e_driver list | grep 'class="TfrmKvCmdRunner"')
[ "$(grep -c . <<<"$windows")" = 1 ] || e2e_fail "runner windows: $windows"
grep -q 'visible=0 class="TfrmKvCmdRunner" text="KORVAT Command Runner - Real"' <<<"$windows" ||
  e2e_fail "the runner's window: $windows"

e2e_step "a second runner in the session ends at once"
wine_env_start "$E2E_WORK/runner2.out" "$E2E_APP/KvCmdRunner.exe"
e2e_expect_exit "$WINE_ENV_PID" 20
[ "$(e2e_driver list | grep -c 'class="TfrmKvCmdRunner"')" = 1 ] || e2e_fail "a second runner window appeared"

e2e_step "the batch has run when the answer comes, and its texts arrived literally"
e2e_driver escape-batch "$app" >/dev/null || e2e_fail "cannot write or.bat"
answer=$(e2e_driver send-wait "$RUNNER" 2025 14389 21251 60000) || e2e_fail "the runner did not answer"
[ "$answer" = 0 ] || e2e_fail "the runner answered $answer"
# No waiting here: the answer itself says the batch has ended.
[ -f "$E2E_APP/escape-out.txt" ] || e2e_fail "the answer came before the batch had run"
e2e_driver escape-check "$app" >"$E2E_ARTIFACTS/escape-check.txt" ||
  e2e_fail "texts changed on their way through the batch file:"$'\n'"$(cat "$E2E_ARTIFACTS/escape-check.txt")"

e2e_step "without a batch file nothing runs"
rm -f "$E2E_APP/or.bat" "$E2E_APP/escape-out.txt"
answer=$(e2e_driver send-wait "$RUNNER" 2025 14389 21251 60000) || e2e_fail "the runner did not answer"
[ "$answer" = 2 ] || e2e_fail "the runner answered $answer without a batch file"

e2e_step "other parameters are not requests; the program's end leaves the runner running"
answer=$(e2e_driver send "$RUNNER" 2025 1 21251) || e2e_fail "the runner did not answer"
[ "$answer" = 0 ] || e2e_fail "a message with another key answered $answer"
answer=$(e2e_driver send "$RUNNER" 2025 14389 259) || e2e_fail "the runner did not answer"
[ "$answer" = 0 ] || e2e_fail "the program's end answered $answer"
sleep 1
wine_env_gone "$runner" && e2e_fail "the runner ended after the program's end"
e2e_driver wait-window "$RUNNER" 5000 >/dev/null || e2e_fail "the runner's window is gone"
