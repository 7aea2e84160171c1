#!/usr/bin/env bash
# A start creates the hidden main window and puts the icon up in the notification area.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup pontiro

e2e_step "start"
e2e_start_pontiro
e2e_wait_ready

# Shown the way a form with no size is shown: it may carry the visible flag, but covers nothing.
e2e_step "the main window: TfrmMain, \"KORVAT Pontiro\", no size"
main=$(e2e_driver list | grep 'class="TfrmMain"') || e2e_fail "no TfrmMain window"
[ "$(grep -c . <<<"$main")" = 1 ] || e2e_fail "more than one main window:"$'\n'"$main"
grep -qF 'text="KORVAT Pontiro"' <<<"$main" || e2e_fail "wrong title: $main"
[[ "$(e2e_rect "$main")" == *,*,0,0 ]] || e2e_fail "the main window has a size: $main"

e2e_step "the tray shows one icon"
e2e_wait_tray_icons 1 10
icon=$(e2e_tray_icons)
wine_env_screenshot "$E2E_ARTIFACTS/tray.png"
e2e_shows_picture "$E2E_ARTIFACTS/tray.png" "$(e2e_rect "$icon")" ||
  e2e_fail "the icon's place in the tray is blank (see tray.png): $icon"

# The tray program stays small all day: the dialogs' child windows, the common controls they need
# and COM (which the system's input method starts for an activated window) wait for their first
# use. The Linux process that runs the exe shows what it has mapped.
e2e_step "a start loads neither the common controls nor COM, and makes no dialog's controls"
mapped=$(grep -ioE '(comctl32|ole32|combase)\.dll' "/proc/$E2E_PONTIRO_PID/maps" | sort -u || true)
[ -z "$mapped" ] || e2e_fail "the start mapped: $mapped"
for dialog in TfrmUseAccount TfrmAskAccount TfrmSearch TfrmPCList; do
  e2e_driver list | grep -q "class=\"$dialog\"" || e2e_fail "no $dialog window"
  [ -z "$(e2e_driver children "$dialog|")" ] || e2e_fail "$dialog has child windows before it was shown"
done

e2e_close_request 153
e2e_expect_exit "$E2E_PONTIRO_PID" 15
