#!/usr/bin/env bash
# Without KvNetlib.dll beside it, the program says "Load KvNetlib.dll failed." in a message box
# captioned "KORVAT Pontiro", shows nothing else (no icon), and ends after OK.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup pontiro

rm "$E2E_APP/KvNetlib.dll"
e2e_start_pontiro

e2e_step "the message"
box=$(e2e_driver wait-window "#32770|KORVAT Pontiro" "$E2E_START_TIMEOUT_MS") || e2e_fail "no message box"
children=$(e2e_driver children "$box")
grep -q 'class="Static" text="Load KvNetlib.dll failed."' <<<"$children" || e2e_fail "wrong message:"$'\n'"$children"
buttons=$(grep 'class="Button"' <<<"$children" || true)
[ "$(grep -c . <<<"$buttons")" = 1 ] && grep -q 'text="OK"' <<<"$buttons" || e2e_fail "buttons other than OK:"$'\n'"$buttons"
wine_env_screenshot "$E2E_ARTIFACTS/message.png"

e2e_step "nothing else: no other visible window, no tray icon"
visible=$(e2e_driver list | grep "visible=1" | grep -v "^$box " || true)
[ -z "$visible" ] || e2e_fail "other visible windows:"$'\n'"$visible"
[ -z "$(e2e_tray_icons)" ] || e2e_fail "a tray icon is up: $(e2e_tray_icons)"

e2e_step "OK ends the program"
button=$(awk '{print $1}' <<<"$buttons")
e2e_driver click "$button" >/dev/null || e2e_fail "cannot click OK"
e2e_wait_exit "$E2E_PONTIRO_PID" 15 || e2e_fail "the program is still running after OK"
echo "exit code $E2E_EXIT_CODE"
[ -z "$(e2e_tray_icons)" ] || e2e_fail "a tray icon is up after OK"
