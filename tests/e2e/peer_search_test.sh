#!/usr/bin/env bash
# "Connect", then "Refresh" in the peer list, on a lab cable with three peers (the ordinary
# shared folder, the secure one, neither) and the call times of a real cable: the search window
# shows its progress (a screenshot is kept), the sweep's calls reach the journal in order, the
# list shows the three names sorted, the hosts file gets their lines, and at exit the IPC$
# logons are dropped.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup pontiro

e2e_three_peers_lab cable
# Here a ping that finds nobody times out after a second, so that the search window stays up for
# a few seconds whatever "net" takes: there is time to look.
echo "option duration Ping 1 unanswered 1000" >>"$E2E_APP/KvNetlib.lab"
journal=$E2E_APP/KvNetlib.journal
hosts=$E2E_WORK/prefix/drive_c/windows/system32/drivers/etc/hosts

e2e_start_pontiro -DEBUG
e2e_wait_ready
e2e_wait_tray_icons 1 10

e2e_step "Connect: the peer list opens, empty"
e2e_tray_menu_keys down return
e2e_wait_visible TfrmPCList 20 || e2e_fail "no peer list:"$'\n'"$(e2e_lines "$journal")"
children=$(e2e_driver children "TfrmPCList|")
echo "$children"
list=$(grep 'class="ListBox"' <<<"$children" | cut -d' ' -f1)
refresh=$(grep 'class="PontiroSkinControl" text="Refresh"' <<<"$children" | cut -d' ' -f1)
[ -n "$list" ] && [ -n "$refresh" ] || e2e_fail "the peer list lacks its list box or Refresh"
[ -z "$(e2e_driver lb-items "$list")" ] || e2e_fail "the list is not empty before the first search"
before=$(e2e_lines "$journal" | wc -l)

e2e_step "Refresh: the search window shows its progress while the sweep runs"
e2e_driver click "$refresh" >/dev/null || e2e_fail "cannot press Refresh"
e2e_wait_visible TfrmSearch 10 || e2e_fail "no search window"
line=$(e2e_driver list | grep 'visible=1 class="TfrmSearch"')
IFS=, read -r x y w h <<<"$(e2e_rect "$line")"
[ "$w" = 435 ] && [ "$h" = 79 ] || e2e_fail "unexpected size: $line"
# Amid the four silent hosts' time-outs.
sleep 1.5
shot="$E2E_ARTIFACTS/screen-search.png"
wine_env_screenshot "$shot"
/usr/bin/convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage "$E2E_ARTIFACTS/search-window.png"
e2e_shows_picture "$shot" "$x,$y,$w,$h" || e2e_fail "the search window shows one flat colour"
for _ in $(seq 1 60); do e2e_visible TfrmSearch || break; sleep 0.5; done
e2e_visible TfrmSearch && e2e_fail "the search window did not close"

e2e_step "the sweep's calls in order"
sweep=$(e2e_lines "$journal" | tail -n +"$((before + 1))")
echo "$sweep"
pings=$(grep -oE '^Ping\("192\.168\.123\.[0-9]+"\)' <<<"$sweep" | tr -d '\n')
expected=""
for h in 2 3 4 5 6 7 8 9; do expected+="Ping(\"192.168.123.$h\")"; done
[ "$pings" = "$expected" ] || e2e_fail "pings not .2 to .9 in order: $pings"
for h in 3 4 6; do
  grep -qx "NetUse(\"\\\\\\\\192.168.123.$h\\\\IPC\$\", \"tnNetUser\", \"\*\*\*\", 3) = 0" <<<"$sweep" ||
    e2e_fail "no IPC\$ logon to .$h"
done
grep -qx 'CheckNetUse("\\\\192.168.123.4", "tnSecurFolder$") = 0' <<<"$sweep" || e2e_fail "the secure folder was not found"
grep -qx 'CheckNetUse("\\\\192.168.123.3", "tnSharedFolder$") = 0' <<<"$sweep" || e2e_fail "the shared folder was not found"

e2e_step "the list: three names, sorted"
items=$(e2e_driver lb-items "$list" | tr -d '\r')
echo "$items"
[ "$items" = $'BARE-PC\nSECURE-PC\nSHARED-PC' ] || e2e_fail "unexpected list: $items"

e2e_step "the hosts file and the debug log"
[ -f "$hosts" ] || e2e_fail "no hosts file at $hosts"
e2e_lines "$hosts"
for entry in "192.168.123.3	SHARED-PC" "192.168.123.4	SECURE-PC" "192.168.123.6	BARE-PC"; do
  grep -qF "$entry			#created by PTO" <<<"$(e2e_lines "$hosts")" || e2e_fail "hosts file lacks $entry"
done
log=$(e2e_lines "$E2E_APP/debug.log")
grep -q '192.168.123.3 TESSELNET_FOLDER\.$' <<<"$log" || e2e_fail "the log lacks the shared peer's type"
grep -q '192.168.123.4 TESSELNET_SECUR_FOLDER\.$' <<<"$log" || e2e_fail "the log lacks the secure peer's type"
grep -q '192.168.123.6 unknown type\.$' <<<"$log" || e2e_fail "the log lacks the bare peer's type"

e2e_step "close the peer list and the program: the IPC\$ logons go"
e2e_driver post "TfrmPCList|" 0x0010 0 0 >/dev/null
e2e_driver wait-window "$E2E_MAIN" 5000 >/dev/null || e2e_fail "the main window does not answer after the peer list"
e2e_close_request 153
e2e_expect_exit "$E2E_PONTIRO_PID" 15
for h in 3 4 6; do
  e2e_lines "$journal" | grep -qx "DelNetUse(\"\\\\\\\\192.168.123.$h\\\\IPC\$\") = [0-9]*" || e2e_fail "the IPC\$ logon to .$h was not dropped"
done
true
