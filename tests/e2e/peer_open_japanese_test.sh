#!/usr/bin/env bash
# "Open" on a secure peer under the Japanese code page, with the real command runner: a typed
# user name and password in Japanese whose characters' second bytes in code page 932 are "|", "^"
# and "\" (ポ, タ, 表), with a "&" beside them, reach the library's logon and "net" whole, and
# nothing else runs. The interpreter looks for "net", "calc" and "explorer" in the batch's folder
# first, so copies of the driver there stand in for them: "net" and "explorer" write down their
# command lines; "calc" would write down that it ran.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup pontiro
e2e_use_locale ja_JP.UTF-8 "ansi=932 oem=932"

cat >"$E2E_APP/KvNetlib.lab" <<'LAB'
adapter 0 media on
host 192.168.123.4 name SECURE-PC shares tnSecurFolder$
LAB
readonly RUNNER="TfrmKvCmdRunner|KORVAT Command Runner - Real"
readonly SECURE='\\SECURE-PC\tnSecurFolder$' USER='ユーザー' PASSWORD='ポcalcタ&calc表'
for stand_in in net calc explorer; do cp "$E2E_DRIVER" "$E2E_APP/$stand_in.exe"; done

e2e_step "the command runner starts, as at the user's logon"
wine_env_start "$E2E_WORK/runner.out" "$E2E_APP/KvCmdRunner.exe"
e2e_driver wait-window "$RUNNER" 20000 >/dev/null || e2e_fail "the runner's window never appeared"

e2e_list_peers "最新の情報に更新" SECURE-PC "開く"

e2e_step "a click on the peer and Open: the login dialog takes the Japanese account"
e2e_open_first_peer
dialog=$(e2e_driver children "TfrmAskAccount|")
edits=$(grep 'class="Edit"' <<<"$dialog" | sort -t, -k2 -n | cut -d' ' -f1)
[ "$(grep -c . <<<"$edits")" = 2 ] || e2e_fail "edit boxes: $dialog"
e2e_driver set-text "$(head -1 <<<"$edits")" "$USER" >/dev/null || e2e_fail "cannot fill the user name"
e2e_driver set-text "$(tail -1 <<<"$edits")" "$PASSWORD" >/dev/null || e2e_fail "cannot fill the password"
ok=$(grep -E 'text="(OK|Ok)"' <<<"$dialog" | cut -d' ' -f1)
e2e_driver click "$ok" >/dev/null || e2e_fail "cannot press Ok"

e2e_step "the batch ends at the explorer: net got the password whole, calc never ran"
calls=$E2E_APP/explorer-calls.txt
wine_env_wait_for 30 e2e_visible StandInExplorer ||
  e2e_fail "no folder window; net saw:"$'\n'"$(e2e_lines "$E2E_APP/net-calls.txt" 2>/dev/null)"
e2e_driver post "StandInExplorer|" 0x0010 0 0 >/dev/null || e2e_fail "cannot close the folder window"
wine_env_wait_for 30 eval '[ ! -f "$E2E_APP/or.bat" ]' || e2e_fail "after the folder window, or.bat remains"
e2e_lines "$E2E_JOURNAL" | grep -qxF "NetUse(\"$SECURE\", \"${USER}_pn\", \"***\", 0) = 0" ||
  e2e_fail "no logon with ${USER}_pn:"$'\n'"$(e2e_lines "$E2E_JOURNAL" | grep NetUse)"
net=$(e2e_lines "$E2E_APP/net-calls.txt" 2>/dev/null | sed 's/^[^ ]* *//')
cp "$E2E_APP/net-calls.txt" "$E2E_ARTIFACTS/" 2>/dev/null || true
expected="use $SECURE /delete"$'\n'"use $SECURE $PASSWORD /USER:${USER}_pn"
[ "$net" = "$expected" ] || e2e_fail "net saw:"$'\n'"$net"$'\n'"expected:"$'\n'"$expected"
[ -f "$E2E_APP/calc-calls.txt" ] && e2e_fail "calc ran: $(e2e_lines "$E2E_APP/calc-calls.txt")"
[ "$(e2e_lines "$calls")" = "explorer $SECURE" ] || e2e_fail "explorer saw: $(e2e_lines "$calls")"
grep -qF 'calc' "$E2E_APP/debug.log" && e2e_fail "the debug log shows the password"

e2e_step "exit"
e2e_exit_from_peer_list
true
