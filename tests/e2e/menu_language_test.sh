#!/usr/bin/env bash
# The tray menu's captions follow the user's language through KvMultiLang.dll: for a Japanese
# user (Wine's locale from LANG) the menu shows other texts than in English. Both menus are kept
# as screenshots.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup pontiro

# menu_shot NAME: starts the program, opens the menu, keeps its picture, closes the program.
menu_shot() {
  e2e_start_pontiro
  e2e_wait_ready
  e2e_wait_tray_icons 1 10
  local menu x y w h
  menu=$(e2e_tray_menu_shot "$E2E_WORK/screen.png") || e2e_fail "no tray menu that stayed open for a screenshot"
  IFS=, read -r x y w h <<<"$(e2e_rect "$menu")"
  /usr/bin/convert "$E2E_WORK/screen.png" -crop "${w}x${h}+${x}+${y}" +repage "$E2E_ARTIFACTS/$1.png"
  e2e_close_menu "$menu"
  e2e_close_request 153
  e2e_expect_exit "$E2E_PONTIRO_PID" 15
}

e2e_step "English menu"
menu_shot menu-english
e2e_step "Japanese menu: the user's language is Japanese"
e2e_japanese_font
LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 menu_shot menu-japanese

difference=$(/usr/bin/compare -metric AE "$E2E_ARTIFACTS/menu-english.png" "$E2E_ARTIFACTS/menu-japanese.png" null: 2>&1 || true)
[ "$difference" != 0 ] || e2e_fail "the Japanese menu looks exactly like the English one"
