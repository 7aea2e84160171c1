# Sourced by every end-to-end test: a private copy of dist/, a virtual display, a prefix and a
# wineserver of its own, the driver, and a teardown that always runs and keeps the artefacts.
# ctest passes PONTIRO_SOURCE_DIR, E2E_WORD_SIZE (32 or 64), PONTIRO_DIST_DIR, E2E_LAB_NETLIB,
# E2E_DRIVER and E2E_NETLIB_PROBE of that word size's tree, E2E_PREFIX_TEMPLATE, E2E_ARTIFACTS.
set -euo pipefail

E2E_NAME=$(basename "$0" _test.sh)
: "${PONTIRO_SOURCE_DIR:?}" "${E2E_WORD_SIZE:?}" "${PONTIRO_DIST_DIR:?}" "${E2E_LAB_NETLIB:?}" "${E2E_DRIVER:?}" "${E2E_PREFIX_TEMPLATE:?}" "${E2E_ARTIFACTS:?}"
# shellcheck source=../../scripts/wine-env.sh
source "$PONTIRO_SOURCE_DIR/scripts/wine-env.sh"
# The user's language decides the texts; these tests expect English unless they force another.
export LANG=C LC_ALL=C

readonly E2E_MAIN="TfrmMain|KORVAT Pontiro"
readonly E2E_START_TIMEOUT_MS=20000
# Below ctest's TIMEOUT, so that a stuck test still tears down and keeps its artefacts.
readonly E2E_DEADLINE_SECONDS=${E2E_DEADLINE_SECONDS:-150}
# ctest reports a test that exits with this code as skipped (SKIP_RETURN_CODE).
readonly E2E_SKIP=77

E2E_WORK=
E2E_APP=
# The lab's journal and state file, and the incoming folder's lock file, in the copy (e2e_setup).
E2E_JOURNAL=
E2E_STATE=
E2E_LOCK=
E2E_WATCHDOG=
E2E_RUNS=0

e2e_step() { echo "--- $*"; }
e2e_fail() { echo "FAIL: $*" >&2; exit 1; }

# A Windows path for a file of the Linux side (Wine maps / to drive Z:).
e2e_winpath() { local p=${1//\//\\}; echo "Z:$p"; }

# e2e_setup [pontiro]: with "pontiro" the test needs Pontiro.exe and fails at once without it.
# On a machine that cannot run this word size, the test is skipped, saying why on one line.
e2e_setup() {
  local why tree="the win$E2E_WORD_SIZE tree"
  if ! why=$(wine_env_why_not "$E2E_WORD_SIZE"); then
    echo "SKIP: $why"
    exit $E2E_SKIP
  fi
  wine_env_select "$E2E_WORD_SIZE"
  [ -d "$PONTIRO_DIST_DIR" ] || e2e_fail "no dist folder at $PONTIRO_DIST_DIR: build $tree first"
  if [ "${1:-}" = pontiro ] && [ ! -f "$PONTIRO_DIST_DIR/Pontiro.exe" ]; then
    e2e_fail "Pontiro.exe is missing in $PONTIRO_DIST_DIR: build $tree first"
  fi
  [ -f "$E2E_DRIVER" ] || e2e_fail "no driver at $E2E_DRIVER: build $tree first"
  [ -f "$E2E_LAB_NETLIB/KvNetlib.dll" ] || e2e_fail "no lab KvNetlib.dll in $E2E_LAB_NETLIB: build $tree first"
  rm -rf "$E2E_ARTIFACTS"
  mkdir -p "$E2E_ARTIFACTS"
  # Not named after the test: the program reads "-debug" in its own path as the debug switch.
  E2E_WORK=$(mktemp -d /tmp/pontiro-e2e.XXXXXX)
  trap e2e_teardown EXIT
  trap 'echo "FAIL: interrupted or past the deadline of ${E2E_DEADLINE_SECONDS} s" >&2; exit 124' TERM INT
  local test_shell=$$
  (
    trap 'kill "$sleeper" 2>/dev/null; exit 0' TERM
    sleep "$E2E_DEADLINE_SECONDS" &
    sleeper=$!
    wait "$sleeper" && kill -TERM "$test_shell"
  ) &
  E2E_WATCHDOG=$!
  # Each test changes files beside the exe, so each works on its own copy, and with the lab
  # network: the real KvNetlib.dll would change this machine's accounts, shares and firewall.
  cp -a "$PONTIRO_DIST_DIR" "$E2E_WORK/app"
  cp -a "$E2E_LAB_NETLIB/." "$E2E_WORK/app/"
  E2E_APP=$E2E_WORK/app
  E2E_JOURNAL=$E2E_APP/KvNetlib.journal
  E2E_STATE=$E2E_APP/KvNetlib.state
  E2E_LOCK=$E2E_APP/PontiroIncoming/lock.ini
  wine_env_make_template "$E2E_PREFIX_TEMPLATE"
  wine_env_start_display
  wine_env_use_prefix "$E2E_WORK/prefix" "$E2E_PREFIX_TEMPLATE"
  wine_env_start_server
  cd "$E2E_WORK"
}

e2e_teardown() {
  local code=$?
  set +e
  if [ -n "$E2E_WORK" ]; then
    [ -n "$WINE_ENV_XVFB_PID" ] && wine_env_screenshot "$E2E_ARTIFACTS/last.png" 2>/dev/null
    for f in KvNetlib.journal KvNetlib.lab debug.log Pontiro.ini KvMultiLang.ini; do
      [ -n "$E2E_APP" ] && [ -f "$E2E_APP/$f" ] && cp "$E2E_APP/$f" "$E2E_ARTIFACTS/"
    done
    cp "$E2E_WORK"/*.out "$E2E_WORK"/*.err "$E2E_ARTIFACTS/" 2>/dev/null
  fi
  if [ -n "$E2E_WATCHDOG" ]; then
    kill -TERM "$E2E_WATCHDOG" 2>/dev/null
    wait "$E2E_WATCHDOG" 2>/dev/null
  fi
  if ! wine_env_teardown; then
    echo "FAIL: processes of the test's prefix outlived its wineserver" >&2
    code=1
  fi
  [ -n "$E2E_WORK" ] && rm -rf "$E2E_WORK"
  [ $code -eq 0 ] && echo "PASS: $E2E_NAME"
  exit $code
}

# e2e_driver ARGS...: runs the driver, prints its output, returns its exit code.
e2e_driver() {
  local code=0
  wine_env_run "$E2E_WORK/driver.out" "$E2E_DRIVER" "$@" || code=$?
  tr -d '\r' <"$E2E_WORK/driver.out"
  { echo "\$ e2e-driver $* -> $code"; cat "$E2E_WORK/driver.out" "$E2E_WORK/driver.out.err"; } >>"$E2E_WORK/driver-log.out"
  return $code
}

# e2e_start_pontiro ARGS...: starts the copy's Pontiro.exe; E2E_PONTIRO_PID is its PID.
e2e_start_pontiro() {
  E2E_RUNS=$((E2E_RUNS + 1))
  wine_env_start "$E2E_WORK/pontiro-$E2E_RUNS.out" "$E2E_APP/Pontiro.exe" "$@"
  E2E_PONTIRO_PID=$WINE_ENV_PID
}

# Start-up has finished when the main window's message loop answers, unless that loop is a
# message box's: then start-up stopped at an error, whose text is shown.
e2e_wait_ready() {
  e2e_driver wait-window "$E2E_MAIN" "$E2E_START_TIMEOUT_MS" >/dev/null || e2e_fail "the main window never answered"
  local box
  if box=$(e2e_driver children "#32770|KORVAT Pontiro" 2>/dev/null); then
    e2e_fail "start-up showed a message box:"$'\n'"$box"
  fi
}

# The close request another program may send: WM_SYSCOMMAND, SC_CLOSE, second parameter $1.
e2e_close_request() {
  e2e_driver post "$E2E_MAIN" 0x0112 0xF060 "$1" >/dev/null || e2e_fail "cannot post the close request"
}

# e2e_expect_exit PID SECONDS: fails unless the program ends in time with exit code 0.
e2e_expect_exit() {
  e2e_wait_exit "$1" "$2" || e2e_fail "the program is still running after $2 s"
  [ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "the program ended with exit code $E2E_EXIT_CODE"
}

# e2e_open_tray_menu: a right click on the icon; prints the menu's line once it is visible.
e2e_open_tray_menu() {
  e2e_driver post "$E2E_MAIN" 0x8100 0 0x0205 >/dev/null || return 1
  local menu deadline=$((SECONDS + 5))
  until menu=$(e2e_driver list | grep 'class="#32768"' | grep 'visible=1'); do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
  echo "$menu"
}

# e2e_tray_menu_shot PNG: opens the tray menu and takes a screenshot while it is open; prints the
# menu's line. A menu ends when its owner loses the focus, which a loaded machine can bring about
# before the screenshot: a picture counts only when the menu was still open after it (three tries).
e2e_tray_menu_shot() {
  local menu try
  for try in 1 2 3; do
    menu=$(e2e_open_tray_menu) || return 1
    sleep 0.5
    wine_env_screenshot "$1"
    if e2e_driver list | grep -q "^$(awk '{print $1}' <<<"$menu") visible=1 "; then
      echo "$menu"
      return 0
    fi
  done
  return 1
}

# e2e_close_menu MENU_LINE: Escape in that menu; one that has closed on its own needs none.
e2e_close_menu() { e2e_driver keys "$(awk '{print $1}' <<<"$1")" escape >/dev/null || true; }

# e2e_tray_menu_keys KEYS...: opens the tray menu and presses the keys in it. A menu ends when
# its owner loses the focus, which on a loaded machine can happen before the keys arrive; the
# keys then find no menu, and the menu is opened again (three tries).
e2e_tray_menu_keys() {
  local menu try
  for try in 1 2 3; do
    if menu=$(e2e_open_tray_menu) && e2e_driver keys "$(awk '{print $1}' <<<"$menu")" "$@" >/dev/null; then
      return 0
    fi
    echo "the tray menu was gone before the keys $* (try $try)"
  done
  e2e_fail "cannot press $* in the tray menu"
}

# Icons in Wine's stand-alone tray window (shown only while it holds icons): one line each,
# with the icon's screen rectangle.
e2e_tray_icons() {
  e2e_driver children "__winex11_standalone_tray|" 2>/dev/null | grep 'class="__winex11_tray_icon"' | grep 'visible=1' || true
}

# e2e_wait_tray_icons COUNT SECONDS
e2e_wait_tray_icons() {
  local count=$1 seconds=$2
  e2e_has_icons() { [ "$(e2e_tray_icons | grep -c .)" = "$count" ]; }
  wine_env_wait_for "$seconds" e2e_has_icons || e2e_fail "expected $count tray icon(s), found:"$'\n'"$(e2e_tray_icons)"
}

# e2e_shows_picture PNG "x,y,w,h": true when that part of a screenshot is not one flat colour.
e2e_shows_picture() {
  local x y w h colours
  IFS=, read -r x y w h <<<"$2"
  colours=$(/usr/bin/convert "$1" -crop "${w}x${h}+${x}+${y}" +repage -format '%k' info:)
  [ "$colours" -gt 1 ]
}

# e2e_rect LINE: the rectangle of a driver output line.
e2e_rect() { sed -n 's/.* rect=\([-0-9,]*\)$/\1/p' <<<"$1"; }

# e2e_wait_exit PID SECONDS: fails when the program still runs; else E2E_EXIT_CODE is its code.
# (Not in a subshell: only this shell can wait for its child.)
e2e_wait_exit() {
  local pid=$1 seconds=$2
  wine_env_wait_for "$seconds" wine_env_gone "$pid" || return 1
  E2E_EXIT_CODE=0
  wait "$pid" || E2E_EXIT_CODE=$?
}

# A CR LF text file of the Windows side, as Linux lines.
e2e_lines() { tr -d '\r' <"$1"; }

# e2e_wait_visible CLASS SECONDS: waits until a window of the class is visible (a dialog made at
# start-up exists hidden long before it is shown).
e2e_visible() { e2e_driver list | grep -q "visible=1 class=\"$1\""; }
e2e_wait_visible() { wine_env_wait_for "$2" e2e_visible "$1"; }

# The tray menu's "Connect", then the "Incoming folder" submenu, whose first item switches the
# incoming folder on (through the account dialog) or off.
e2e_toggle_incoming() { e2e_tray_menu_keys down down right return; }

# e2e_child WINDOW TEXT: the handle of the first child whose driver line holds TEXT (such as
# 'class="Button" text="Use my account."'); fails when there is none.
e2e_child() {
  local children handle
  children=$(e2e_driver children "$1") || return 1
  handle=$(awk -v text="$2" 'index($0, text) { print $1; exit }' <<<"$children")
  [ -n "$handle" ] && echo "$handle"
}

# e2e_account_dialog_ok: waits for the account dialog and presses its "Ok".
e2e_account_dialog_ok() {
  e2e_wait_visible TfrmUseAccount 10 || e2e_fail "no account dialog"
  local ok
  # "Ok" in English, "OK" in Japanese.
  ok=$(e2e_child "TfrmUseAccount|" 'class="PontiroSkinControl" text="Ok"') ||
    ok=$(e2e_child "TfrmUseAccount|" 'class="PontiroSkinControl" text="OK"') || e2e_fail "the account dialog has no Ok"
  e2e_driver click "$ok" >/dev/null || e2e_fail "cannot press Ok"
}

# e2e_japanese_font: Wine links the Japanese user-interface font ("MS UI Gothic") to an installed
# font with Japanese and Latin letters, so that pictures of Japanese windows show every text
# (the checks themselves do not depend on it).
e2e_japanese_font() {
  wine_env_run "$E2E_WORK/reg.out" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS UI Gothic' \
    /d 'VL Gothic' /f || true
}

# e2e_keep_window CLASS NAME: keeps a picture of the visible window of the class alone as
# NAME.png among the artefacts; fails when it shows one flat colour.
e2e_keep_window() {
  local line x y w h
  line=$(e2e_driver list | grep "visible=1 class=\"$1\"")
  IFS=, read -r x y w h <<<"$(e2e_rect "$line")"
  wine_env_screenshot "$E2E_WORK/screen.png"
  e2e_shows_picture "$E2E_WORK/screen.png" "$x,$y,$w,$h" || e2e_fail "$1 shows one flat colour"
  /usr/bin/convert "$E2E_WORK/screen.png" -crop "${w}x${h}+${x}+${y}" +repage "$E2E_ARTIFACTS/$2.png"
}

# e2e_three_peers_lab [cable]: a lab cable with three peers, one of each kind: SHARED-PC (.3, the
# ordinary shared folder), SECURE-PC (.4, the secure folder) and BARE-PC (.6, neither); with
# "cable", every call takes as long as on a real cable.
e2e_three_peers_lab() {
  cat >"$E2E_APP/KvNetlib.lab" <<'LAB'
adapter 0 media on
host 192.168.123.3 name SHARED-PC shares tnSharedFolder$
host 192.168.123.4 name SECURE-PC shares tnSecurFolder$
host 192.168.123.6 name BARE-PC
LAB
  [ "${1:-}" = cable ] && echo "option timings cable" >>"$E2E_APP/KvNetlib.lab"
  return 0
}

# e2e_search_peers ITEMS: "Connect" in the tray menu and "Refresh" in the peer list, until the list
# holds ITEMS (one a line) and the search window is gone. Sets E2E_PEER_LIST and E2E_PEER_OPEN
# (the list box and "Open") and E2E_PEER_CHILDREN (the peer list's children).
e2e_search_peers() {
  local items=$1 refresh
  e2e_tray_menu_keys down return
  e2e_wait_visible TfrmPCList 20 || e2e_fail "no peer list"
  E2E_PEER_CHILDREN=$(e2e_driver children "TfrmPCList|")
  E2E_PEER_LIST=$(grep 'class="ListBox"' <<<"$E2E_PEER_CHILDREN" | cut -d' ' -f1)
  refresh=$(grep 'text="Refresh"' <<<"$E2E_PEER_CHILDREN" | cut -d' ' -f1)
  E2E_PEER_OPEN=$(grep 'text="Open"' <<<"$E2E_PEER_CHILDREN" | cut -d' ' -f1)
  e2e_driver click "$refresh" >/dev/null || e2e_fail "cannot press Refresh"
  # Without a cable's call times the search may come and go between two looks: wait for its result.
  e2e_listed() { [ "$(e2e_driver lb-items "$E2E_PEER_LIST" | tr -d '\r')" = "$items" ] && ! e2e_visible TfrmSearch; }
  wine_env_wait_for 30 e2e_listed || e2e_fail "list: $(e2e_driver lb-items "$E2E_PEER_LIST")"
}

# e2e_use_locale LOCALE CODE_PAGES: the programs of this world run in the Unix locale (Wine takes
# its code pages and the charset of Unix file names from it; a locale the system lacks is
# compiled here) and must see CODE_PAGES ("ansi=932 oem=932").
e2e_use_locale() {
  if ! locale -a 2>/dev/null | grep -qix "$(sed 's/UTF-8/utf8/' <<<"$1")"; then
    mkdir -p "$E2E_WORK/locale"
    localedef -i "${1%%.*}" -f UTF-8 "$E2E_WORK/locale/$1" >/dev/null 2>&1 ||
      e2e_fail "cannot compile the $1 locale (the locales package brings its sources)"
    export LOCPATH=$E2E_WORK/locale
  fi
  export LANG=$1 LC_ALL=$1 2>/dev/null
  # The server that is already running took the old locale: the world starts again under the new.
  wine_env_stop_server
  wine_env_start_server
  [ "$(e2e_driver code-pages | tr -d '\r')" = "$2" ] || e2e_fail "Wine's code pages in $1: $(e2e_driver code-pages)"
}

# e2e_start_sharing_publicly LOCK: starts Pontiro and switches the incoming folder on with the
# public account; returns once the lock file LOCK is there.
e2e_start_sharing_publicly() {
  e2e_start_pontiro
  e2e_wait_ready
  e2e_wait_tray_icons 1 10
  e2e_step "Enable with the public account"
  e2e_toggle_incoming
  e2e_account_dialog_ok
  wine_env_wait_for 30 test -e "$1" || e2e_fail "no lock file at $1 after switching on:"$'\n'"$(e2e_lines "$E2E_JOURNAL")"
}

# e2e_granted: the objects of the journal's AddAccessRight calls for tnNetUser, one a line.
e2e_granted() {
  e2e_lines "$E2E_JOURNAL" | sed -n 's/^AddAccessRight("\(.*\)", "tnNetUser", 1) = .*$/\1/p'
}

# The lab of the summary pictures: a shared peer, one refusing the service account's logon, one
# sharing nothing and one whose name is no computer name (its calls without a cable's times).
readonly E2E_MIXED_LAB='adapter 0 media on
host 192.168.123.3 name SHARED-PC shares tnSharedFolder$
host 192.168.123.5 name LOCKED-PC shares tnSecurFolder$ logon 1326
host 192.168.123.6 name BARE-PC
host 192.168.123.7 name BAD.NAME shares tnSharedFolder$'

# e2e_summary_search LAB PICTURE REFRESH EXPECTED: one run of the program on the lab: "Connect",
# the button captioned REFRESH, then the summary below "Open" must read EXPECTED (lines joined
# by line ends) and the peer list is kept as PICTURE.png; the program then exits.
e2e_summary_search() {
  printf '%s\n' "$1" >"$E2E_APP/KvNetlib.lab"
  e2e_start_pontiro
  e2e_wait_ready
  e2e_wait_tray_icons 1 10
  e2e_tray_menu_keys down return
  e2e_wait_visible TfrmPCList 20 || e2e_fail "no peer list"
  local children refresh summary text
  children=$(e2e_driver children "TfrmPCList|")
  refresh=$(grep -F "class=\"PontiroSkinControl\" text=\"$3\"" <<<"$children" | cut -d' ' -f1)
  summary=$(grep 'class="Edit"' <<<"$children" | cut -d' ' -f1)
  [ -n "$summary" ] || e2e_fail "the peer list has no summary box:"$'\n'"$children"
  [ -z "$(e2e_driver text "$summary")" ] || e2e_fail "a summary before any search"
  e2e_driver click "$refresh" >/dev/null || e2e_fail "cannot press Refresh"
  explained() { [ -n "$(e2e_driver text "$summary")" ] && ! e2e_visible TfrmSearch; }
  wine_env_wait_for 40 explained || e2e_fail "no summary after the search"
  text=$(e2e_driver text "$summary")
  echo "$text"
  [ "$text" = "$4" ] || e2e_fail "the summary reads:"$'\n'"$text"$'\n'"expected:"$'\n'"$4"
  e2e_keep_window TfrmPCList "$2"
  e2e_driver post "TfrmPCList|" 0x0010 0 0 >/dev/null
  e2e_driver wait-window "$E2E_MAIN" 5000 >/dev/null || e2e_fail "the main window does not answer"
  e2e_close_request 153
  e2e_expect_exit "$E2E_PONTIRO_PID" 20
}
