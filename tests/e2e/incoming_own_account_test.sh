#!/usr/bin/env bash
# The incoming folder switched on with an own account typed into the account dialog's system edit
# boxes: the dialog creates carol_pn, the secure share goes to carol_pn alone while tnNetUser is
# created without rights, and the password reaches neither the journal, the lab's state, the
# debug log nor the configuration file in the clear. Switching off withdraws the share and
# tnNetUser but keeps carol_pn; the exit deletes carol_pn.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup pontiro

printf 'adapter 0 media on\n' >"$E2E_APP/KvNetlib.lab"
password='Carol-Lab-5713'
# The program's folder ends in "\", so its incoming folder has two backslashes before the name.
folder="\"$(e2e_winpath "$E2E_APP")\\\\PontiroIncoming\""

# The account, share and rights calls in the order made, without their results; the rights
# passes over the folder's entries (the folder watcher's work) are left out.
sharing_calls() {
  e2e_lines "$E2E_JOURNAL" | grep -E '^(AddUser|DelUser|ShareFolder|RemoveSharedFolder|AddAccessRight|RemoveAccessRight)\(' |
    grep -v '^AddAccessRight(".*PontiroIncoming\\[^"]' | sed 's/ = .*$//' || true
}
# expect_calls ACTUAL EXPECTED...: ACTUAL (lines) are exactly the calls EXPECTED.
expect_calls() {
  local actual=$1 expected; shift
  expected=$(printf '%s\n' "$@")
  [ "$actual" = "$expected" ] || e2e_fail "unexpected calls:"$'\n'"$(diff <(echo "$expected") <(echo "$actual"))"
}
# The withdrawal that runs before every switch-on, at every switch-off and at exit.
withdrawal=(
  "RemoveAccessRight($folder, \"tnNetUser\", 1)"
  'RemoveAccessRight("tnSharedFolder$", "tnNetUser", 5)'
  'DelUser("tnNetUser")'
  'RemoveSharedFolder("tnSharedFolder$")'
  'RemoveSharedFolder("tnSharedFolder$")'
  'RemoveSharedFolder("tnSecurFolder$")'
  'RemoveSharedFolder("tnSecurFolder$")'
)
state_has() { grep -qx "$1" <<<"$(e2e_lines "$E2E_STATE")"; }
no_state_line() { ! grep -q "^$1" "$E2E_STATE"; }

e2e_start_pontiro -DEBUG
e2e_wait_ready
e2e_wait_tray_icons 1 10

e2e_step "Enable: choose \"Use my account.\", type carol and a password, press Ok"
e2e_toggle_incoming
e2e_wait_visible TfrmUseAccount 10 || e2e_fail "no account dialog"
dialog="TfrmUseAccount|"
own=$(e2e_child "$dialog" 'class="Button" text="Use my account."') || e2e_fail "no radio button for the own account"
e2e_driver click "$own" >/dev/null || e2e_fail "cannot click the radio button"
own_checked() { [ "$(e2e_driver send "$own" 0x00F0 0 0)" = 1 ]; }  # BM_GETCHECK
wine_env_wait_for 10 own_checked || e2e_fail "\"Use my account.\" is not checked"
# The user name's box stands above the password's (top edges 192 and 224 in the dialog).
edits=$(e2e_driver children "$dialog" | grep 'class="Edit"' | awk '{ split($NF, r, ","); print r[2], $1 }' | sort -n | cut -d' ' -f2)
[ "$(grep -c . <<<"$edits")" = 2 ] || e2e_fail "not two edit boxes: $edits"
user_box=$(sed -n 1p <<<"$edits")
pass_box=$(sed -n 2p <<<"$edits")
e2e_driver set-text "$user_box" carol >/dev/null || e2e_fail "cannot type the user name"
e2e_driver set-text "$pass_box" "$password" >/dev/null || e2e_fail "cannot type the password"
[ "$(e2e_driver text "$user_box")" = carol ] || e2e_fail "the user name box does not hold carol"
e2e_account_dialog_ok

e2e_step "On: the secure share for carol_pn alone, tnNetUser without rights"
wine_env_wait_for 30 test -e "$E2E_LOCK" || e2e_fail "no lock file after switching on:"$'\n'"$(e2e_lines "$E2E_JOURNAL")"
wine_env_wait_for 10 state_has "enter .*PontiroIncoming: carol_pn" || e2e_fail "not carol_pn alone may enter:"$'\n'"$(cat "$E2E_STATE")"
# The dialog makes the account (removing a leftover of that name first), then the switch-on.
expect_calls "$(sharing_calls)" \
  'DelUser("carol_pn")' \
  'AddUser("carol_pn", "***")' \
  "${withdrawal[@]}" \
  'AddUser("tnNetUser", "***")' \
  "ShareFolder(\"tnSecurFolder\$\", $folder)" \
  'RemoveAccessRight("tnSecurFolder$", "Everyone", 5)' \
  "RemoveAccessRight($folder, \"Everyone\", 1)" \
  'RemoveAccessRight("tnSecurFolder$", "tnNetUser", 5)' \
  "RemoveAccessRight($folder, \"tnNetUser\", 1)" \
  'AddAccessRight("tnSecurFolder$", "carol_pn", 5)' \
  "AddAccessRight($folder, \"carol_pn\", 1)"
e2e_lines "$E2E_JOURNAL" | grep -qx 'AddUser("carol_pn", "\*\*\*") = 0' || e2e_fail "carol_pn was not created"
state_has "user carol_pn" && state_has "user tnNetUser" || e2e_fail "the accounts are missing:"$'\n'"$(cat "$E2E_STATE")"
grep -q '^share tnSecurFolder\$ ' "$E2E_STATE" && no_state_line 'share tnSharedFolder' || e2e_fail "not the secure share alone:"$'\n'"$(cat "$E2E_STATE")"
no_state_line "right .* tnNetUser" || e2e_fail "tnNetUser holds a right:"$'\n'"$(cat "$E2E_STATE")"
calls_on=$(sharing_calls | grep -c .)

e2e_step "Disable: the share and tnNetUser go, carol_pn stays until exit"
e2e_toggle_incoming
wine_env_wait_for 20 test ! -e "$E2E_LOCK" || e2e_fail "the lock file stays after switching off"
wine_env_wait_for 10 no_state_line "share " || e2e_fail "still shared:"$'\n'"$(cat "$E2E_STATE")"
expect_calls "$(sharing_calls | tail -n +$((calls_on + 1)))" "${withdrawal[@]}"
no_state_line "enter " && no_state_line "user tnNetUser" || e2e_fail "not withdrawn:"$'\n'"$(cat "$E2E_STATE")"
state_has "user carol_pn" || e2e_fail "carol_pn went before the exit"
calls_off=$(sharing_calls | grep -c .)

e2e_step "Exit: the withdrawal again, and the dialog deletes carol_pn"
e2e_close_request 153
e2e_expect_exit "$E2E_PONTIRO_PID" 15
# The main window's withdrawal and the dialog's two calls, each in its order; the windows'
# order of destruction is not fixed.
at_exit=$(sharing_calls | tail -n +$((calls_off + 1)))
deleted=$(grep -nx 'DelUser("carol_pn")' <<<"$at_exit" | cut -d: -f1) || e2e_fail "carol_pn was not deleted at exit:"$'\n'"$at_exit"
expect_calls "$(sed -n "$((deleted - 1)),${deleted}p" <<<"$at_exit")" "RemoveAccessRight($folder, \"tnNetUser\", 1)" 'DelUser("carol_pn")'
expect_calls "$(sed "$((deleted - 1)),${deleted}d" <<<"$at_exit")" "${withdrawal[@]}"
e2e_lines "$E2E_JOURNAL" | tail -n 20 | grep -qx 'DelUser("carol_pn") = 0' || e2e_fail "carol_pn was not deleted at exit"
no_state_line "user " && no_state_line "enter " || e2e_fail "left behind at exit:"$'\n'"$(cat "$E2E_STATE")"

e2e_step "The password is nowhere in the clear; the configuration keeps carol and a protected password"
for file in "$E2E_JOURNAL" "$E2E_STATE" "$E2E_APP/debug.log" "$E2E_APP/Pontiro.ini"; do
  [ -f "$file" ] || e2e_fail "no $(basename "$file")"
  grep -qF "$password" "$file" && e2e_fail "the password is in $(basename "$file")"
done
e2e_lines "$E2E_APP/Pontiro.ini" | grep -qx 'USER_DEFINED_USER=carol' || e2e_fail "the user name was not stored"
# A protection that failed would leave the mark with no bytes behind it.
e2e_lines "$E2E_APP/Pontiro.ini" | grep -qx 'USER_DEFINED_PASS=protected:\([0-9A-F][0-9A-F]\)\+' ||
  e2e_fail "the password was not stored protected: $(e2e_lines "$E2E_APP/Pontiro.ini" | grep USER_DEFINED_PASS)"
true
