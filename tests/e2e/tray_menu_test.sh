#!/usr/bin/env bash
# A right click on the icon opens the tray menu (Connect, -, Incoming folder >, -, Exit), and
# Exit chosen from it ends the program; a left click opens nothing.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup pontiro

e2e_start_pontiro
e2e_wait_ready
e2e_wait_tray_icons 1 10

e2e_step "left click: no menu"
e2e_driver post "$E2E_MAIN" 0x8100 0 0x0202 >/dev/null
sleep 1
e2e_driver list | grep -q 'class="#32768".*visible=1' && e2e_fail "a left click opened a menu"
e2e_wait_ready

e2e_step "right click: the tray menu"
menu=$(e2e_tray_menu_shot "$E2E_ARTIFACTS/tray-menu.png") || e2e_fail "no tray menu that stayed open for a screenshot"
e2e_shows_picture "$E2E_ARTIFACTS/tray-menu.png" "$(e2e_rect "$menu")" || e2e_fail "the menu is blank: $menu"
e2e_close_menu "$menu"

e2e_step "Exit, by keys: three steps down past Connect and Incoming folder"
e2e_tray_menu_keys down down down return
e2e_expect_exit "$E2E_PONTIRO_PID" 15
e2e_wait_tray_icons 0 5
