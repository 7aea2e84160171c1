#!/usr/bin/env bash
# "Connect" from the tray menu with one cabled adapter: the probe address, the pings, the
# probe's removal and the final address reach the lab journal, NTEContext0 the configuration
# file, the peer list opens, and the final address is removed again at exit.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup pontiro

printf '# one cabled adapter, one peer on .3\nadapter 0 media on\nhost 192.168.123.3 answers name LAB-PEER\n' \
  >"$E2E_APP/KvNetlib.lab"
journal=$E2E_APP/KvNetlib.journal

e2e_start_pontiro
e2e_wait_ready
e2e_wait_tray_icons 1 10

e2e_step "Connect, by keys: one step down to the first item"
e2e_tray_menu_keys down return

e2e_step "the peer list opens after the two waits (7 s)"
e2e_driver wait-window "TfrmPCList|" 20000 >/dev/null || e2e_fail "no peer list:"$'\n'"$(cat "$journal" 2>/dev/null)"
e2e_driver list | grep -q 'visible=1 class="TfrmPCList"' || e2e_fail "the peer list is not visible"

e2e_step "probe, pings, probe removed, final address"
calls=$(e2e_lines "$journal" | grep -E '^(AddIP|Ping|DeleteIP)\(')
echo "$calls"
probe_re='^AddIP\("192\.168\.123\.([0-9]+)", "255\.255\.255\.0", adapter 0\) = 0, context 1$'
first=$(sed -n 1p <<<"$calls")
[[ $first =~ $probe_re ]] || e2e_fail "first call is not the probe: $first"
probe=${BASH_REMATCH[1]}
{ [ "$probe" -ge 10 ] && [ "$probe" -le 252 ]; } || e2e_fail "probe host $probe is outside 10 to 252"
final_re='^AddIP\("192\.168\.123\.([2-9])", "255\.255\.255\.0", adapter 0\) = 0, context 2$'
last=$(tail -n 1 <<<"$calls")
[[ $last =~ $final_re ]] || e2e_fail "last call is not the final address: $last"
chosen=${BASH_REMATCH[1]}
[ "$chosen" != 3 ] || e2e_fail "the answering peer's address was taken"
[ "$(tail -n 2 <<<"$calls" | head -n 1)" = "DeleteIP(1) = 0" ] || e2e_fail "the probe was not removed before the final address"
pings=$(sed '1d;$d' <<<"$calls" | sed '$d')
grep -qvE '^Ping\("192\.168\.123\.[2-9]"\) = ' <<<"$pings" && e2e_fail "unexpected calls between the probe and its removal"
[ "$(tail -n 1 <<<"$pings")" = "Ping(\"192.168.123.$chosen\") = -1" ] || e2e_fail "the chosen address was not the silent one"
grep -qx "NTEContext0=2" <<<"$(e2e_lines "$E2E_APP/Pontiro.ini")" || e2e_fail "Pontiro.ini lacks NTEContext0=2"

e2e_step "close the peer list, then the program: the final address goes"
e2e_driver post "TfrmPCList|" 0x0010 0 0 >/dev/null
e2e_driver wait-window "$E2E_MAIN" 5000 >/dev/null || e2e_fail "the main window does not answer after the peer list"
e2e_close_request 153
e2e_expect_exit "$E2E_PONTIRO_PID" 15
e2e_lines "$journal" | tail -n 3
e2e_lines "$journal" | grep -qx "DeleteIP(2) = 0" || e2e_fail "DeleteIP(2) missing at exit"
