#!/usr/bin/env bash
# The peers' three windows for a Japanese user (Wine's locale from LANG): the search window while
# it sweeps a lab cable, the peer list with the peers found, and the login dialog of a secure
# peer show the language library's texts (checked where a control carries its text; the search
# window paints its own); each is kept as a picture.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup pontiro

e2e_three_peers_lab cable
# Here a ping that finds nobody times out after a second, so that the search window stays up for
# a few seconds whatever "net" takes: there is time to look.
echo "option duration Ping 1 unanswered 1000" >>"$E2E_APP/KvNetlib.lab"
e2e_japanese_font
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8

# has_text WINDOW TEXT: one of the window's controls shows the text.
has_text() { e2e_driver children "$1" | grep -qF "text=\"$2\""; }

e2e_start_pontiro
e2e_wait_ready
e2e_wait_tray_icons 1 10

e2e_step "Connect: the peer list's buttons in Japanese"
e2e_tray_menu_keys down return
e2e_wait_visible TfrmPCList 20 || e2e_fail "no peer list"
children=$(e2e_driver children "TfrmPCList|")
has_text "TfrmPCList|" "開く" && has_text "TfrmPCList|" "最新の情報に更新" || e2e_fail "buttons:"$'\n'"$children"
list=$(grep 'class="ListBox"' <<<"$children" | cut -d' ' -f1)
refresh=$(grep 'text="最新の情報に更新"' <<<"$children" | cut -d' ' -f1)
open=$(grep 'text="開く"' <<<"$children" | cut -d' ' -f1)

e2e_step "Refresh: the search window"
e2e_driver click "$refresh" >/dev/null || e2e_fail "cannot press Refresh"
e2e_wait_visible TfrmSearch 10 || e2e_fail "no search window"
# Amid the four silent hosts' time-outs.
sleep 1.5
e2e_keep_window TfrmSearch search-window-japanese

e2e_step "the peer list with three peers"
listed() { [ "$(e2e_driver lb-items "$list")" = $'BARE-PC\nSECURE-PC\nSHARED-PC' ] && ! e2e_visible TfrmSearch; }
wine_env_wait_for 40 listed || e2e_fail "list: $(e2e_driver lb-items "$list")"
e2e_keep_window TfrmPCList peer-list-japanese

e2e_step "Open on the secure peer: the login dialog"
IFS=, read -r lx ly _ _ <<<"$(e2e_rect "$(grep "^$list " <<<"$children")")"
item_height=$(e2e_driver send "$list" 0x01A1 0 0)  # LB_GETITEMHEIGHT
xdotool mousemove $((lx + 30)) $((ly + item_height + item_height / 2)) click 1
sleep 0.5
e2e_driver click "$open" >/dev/null || e2e_fail "cannot press Open"
e2e_wait_visible TfrmAskAccount 10 || e2e_fail "no login dialog"
sleep 0.5
e2e_keep_window TfrmAskAccount login-dialog-japanese
dialog=$(e2e_driver children "TfrmAskAccount|")
grep -qF 'text="キャンセル"' <<<"$dialog" || e2e_fail "the login dialog:"$'\n'"$dialog"
cancel=$(grep -F 'text="キャンセル"' <<<"$dialog" | cut -d' ' -f1)
e2e_driver click "$cancel" >/dev/null || e2e_fail "cannot press Cancel"
wine_env_wait_for 10 eval '! e2e_visible TfrmAskAccount' || e2e_fail "the login dialog stays"

e2e_step "exit"
e2e_driver post "TfrmPCList|" 0x0010 0 0 >/dev/null
e2e_driver wait-window "$E2E_MAIN" 5000 >/dev/null || e2e_fail "the main window does not answer"
e2e_close_request 153
e2e_expect_exit "$E2E_PONTIRO_PID" 20
