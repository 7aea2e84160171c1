#!/usr/bin/env bash
# The incoming folder switched on with the public account and off again from the tray menu: the
# lab journal shows the account, share and rights calls (no password), the lab's state file says
# only tnNetUser may enter while sharing is on and nobody afterwards, and the hidden lock file
# exists only while sharing is on; a file copied into the folder gets its right from a pass.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup pontiro

printf 'adapter 0 media on\n' >"$E2E_APP/KvNetlib.lab"

e2e_start_pontiro
e2e_wait_ready
e2e_wait_tray_icons 1 10

e2e_step "Enable: the account dialog opens; Tab to Ok and press it"
e2e_toggle_incoming
e2e_wait_visible TfrmUseAccount 10 || e2e_fail "no account dialog"
e2e_child "TfrmUseAccount|" 'class="Button" text="Use public account."' >/dev/null || e2e_fail "the dialog lacks its radio button"
e2e_account_dialog_ok
wine_env_wait_for 30 test -e "$E2E_LOCK" || e2e_fail "no lock file after switching on:"$'\n'"$(e2e_lines "$E2E_JOURNAL")"
wine_env_wait_for 10 grep -q "^enter .*PontiroIncoming: tnNetUser\r\?$" "$E2E_STATE" || e2e_fail "tnNetUser may not enter:"$'\n'"$(cat "$E2E_STATE")"
e2e_lines "$E2E_JOURNAL" | grep -qx 'AddUser("tnNetUser", "\*\*\*") = 0' || e2e_fail "the service account was not created"
e2e_lines "$E2E_JOURNAL" | grep -q 'tn47Qe' && e2e_fail "a password reached the journal"
grep -q "^enter" <(grep -v "PontiroIncoming: tnNetUser" "$E2E_STATE") && e2e_fail "somebody else may enter: $(cat "$E2E_STATE")"

e2e_step "a file copied into the folder gets tnNetUser's right half a second later"
echo "hello" >"$E2E_APP/PontiroIncoming/arrived.txt"
wine_env_wait_for 20 grep -q 'arrived\.txt tnNetUser' "$E2E_STATE" || e2e_fail "no rights pass for the new file:"$'\n'"$(e2e_lines "$E2E_JOURNAL" | tail -n 5)"

e2e_step "Disable from the menu: no dialog, the lock file and the share go"
e2e_toggle_incoming
wine_env_wait_for 20 test ! -e "$E2E_LOCK" || e2e_fail "the lock file stays after switching off"
wine_env_wait_for 10 bash -c "! grep -q '^enter' '$E2E_STATE'" || e2e_fail "the folder is still shared: $(cat "$E2E_STATE")"
grep -q "^user tnNetUser" "$E2E_STATE" && e2e_fail "tnNetUser is still there after switching off"

e2e_step "Exit"
e2e_close_request 153
e2e_expect_exit "$E2E_PONTIRO_PID" 15
grep -q "^enter" "$E2E_STATE" && e2e_fail "shared at exit: $(cat "$E2E_STATE")"
true
