#!/usr/bin/env bash
# "Open" on a secure peer, on the Vista family (Wine reports a later Windows): the login dialog
# shows the peer's name and takes a typed user name and password (masked), the logon is
# made with "_pn" added, the batch file handed to the command runner carries the password
# escaped for the command interpreter and lies on disk only while the runner holds the request,
# the debug log shows no password, and at exit the runner hears that the program ends. A window
# of the driver stands in for the runner, so that no explorer window opens; the program speaks
# only to the KvCmdRunner.exe of its own folder, so the driver takes that name there.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup pontiro

cat >"$E2E_APP/KvNetlib.lab" <<'LAB'
adapter 0 media on
host 192.168.123.4 name SECURE-PC shares tnSecurFolder$
LAB
journal=$E2E_APP/KvNetlib.journal
requests=$E2E_WORK/runner-requests.txt
readonly PASSWORD='p&ss%w^rd"x'

cp "$E2E_DRIVER" "$E2E_APP/KvCmdRunner.exe"
wine_env_start "$E2E_WORK/fake-runner.out" "$E2E_APP/KvCmdRunner.exe" fake-runner "$(e2e_winpath "$E2E_APP/or.bat")" \
  "$(e2e_winpath "$requests")" 120
e2e_driver wait-window "TfrmKvCmdRunner|KORVAT Command Runner - Real" 20000 >/dev/null || e2e_fail "no stand-in runner"

e2e_list_peers Refresh SECURE-PC

e2e_step "a click on the peer and Open: the login dialog"
e2e_open_first_peer
line=$(e2e_driver list | grep 'visible=1 class="TfrmAskAccount"')
IFS=, read -r x y w h <<<"$(e2e_rect "$line")"
[ "$w" = 310 ] && [ "$h" = 177 ] || e2e_fail "unexpected size: $line"
dialog=$(e2e_driver children "TfrmAskAccount|")
edits=$(grep 'class="Edit"' <<<"$dialog" | sort -t, -k2 -n | cut -d' ' -f1)
[ "$(grep -c . <<<"$edits")" = 2 ] || e2e_fail "edit boxes: $dialog"
pass_box=$(tail -1 <<<"$edits")
mask=$(e2e_password_char "$pass_box") || e2e_fail "the password box's style and character disagree"
[ "$mask" != 0 ] || e2e_fail "the password box shows what is typed"
[ "$(e2e_password_char "$(head -1 <<<"$edits")")" = 0 ] || e2e_fail "the user name box is masked"

e2e_step "type the account (the user name box has the focus) and press Ok"
xdotool type --delay 30 bob
xdotool key Tab
xdotool type --delay 30 "$PASSWORD"
sleep 0.5
shot="$E2E_ARTIFACTS/screen-login.png"
wine_env_screenshot "$shot"
/usr/bin/convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage "$E2E_ARTIFACTS/login-dialog.png"
e2e_shows_picture "$shot" "$x,$y,$w,$h" || e2e_fail "the login dialog shows one flat colour"
[ "$(e2e_driver text "$pass_box")" = "$PASSWORD" ] || e2e_fail "the password box holds $(e2e_driver text "$pass_box")"
ok=$(grep 'text="Ok"' <<<"$dialog" | cut -d' ' -f1)
e2e_driver click "$ok" >/dev/null || e2e_fail "cannot press Ok"

e2e_step "the logon, and the batch file while the runner holds the request"
for _ in $(seq 1 40); do [ -s "$requests" ] && break; sleep 0.5; done
[ -s "$requests" ] || e2e_fail "the runner got no request:"$'\n'"$(e2e_lines "$journal" | tail -5)"
e2e_lines "$journal" | grep -qx 'NetUse("\\\\SECURE-PC\\tnSecurFolder$", "bob_pn", "\*\*\*", 0) = 0' ||
  e2e_fail "no logon with bob_pn:"$'\n'"$(e2e_lines "$journal" | grep NetUse)"
got=$(tr -d '\r' <"$requests")
cp "$requests" "$E2E_ARTIFACTS/"
expected='--- request 21251
net use \\SECURE-PC\tnSecurFolder$ /delete
net use \\SECURE-PC\tnSecurFolder$ ^"p^&ss%%w^^rd\^"x^" /USER:bob_pn
explorer \\SECURE-PC\tnSecurFolder$
--- end'
[ "$got" = "$expected" ] || e2e_fail "the runner saw:"$'\n'"$got"$'\n'"expected:"$'\n'"$expected"
sleep 1
[ -f "$E2E_APP/or.bat" ] && e2e_fail "or.bat is still there after the runner's answer"
log=$(e2e_lines "$E2E_APP/debug.log")
grep -qx '.*Pass is: \*\*\*\*\*\*\*\*' <<<"$log" || e2e_fail "the log lacks the masked password line"
grep -qF 'p&ss' <<<"$log" && e2e_fail "the debug log shows the password"

e2e_step "exit: the runner hears that the program ends"
e2e_driver post "TfrmPCList|" 0x0010 0 0 >/dev/null
e2e_driver wait-window "$E2E_MAIN" 5000 >/dev/null || e2e_fail "the main window does not answer"
e2e_close_request 153
e2e_expect_exit "$E2E_PONTIRO_PID" 20
tail -2 "$requests" | tr -d '\r' | grep -qx -- '--- request 259' || e2e_fail "no exit request:"$'\n'"$(cat "$requests")"
