# Sourced helpers that run Win32 programs under Wine on a virtual X display. Every process they
# start is remembered by its PID and stopped by wine_env_teardown; nothing is looked up by name.
# Works as root, without a display or a terminal, and beside other users of these helpers
# (each gets its own display, prefix and wineserver).
#
#   wine_env_word_sizes               the word sizes this machine runs, widest first ("64 32" or "64")
#   wine_env_select BITS              runs 32- or 64-bit programs from now on; else says why not
#   wine_env_start_display            Xvfb on a free display; sets DISPLAY
#   wine_env_make_template DIR        a ready prefix of that word size in DIR, made once (10 s)
#   wine_env_use_prefix DIR [TEMPLATE] WINEPREFIX=DIR, copied from TEMPLATE when given
#   wine_env_start_server             wineserver for that prefix, kept alive between programs
#   wine_env_start LOG PROGRAM ARGS   starts a program in the background; sets WINE_ENV_PID
#   wine_env_run OUT PROGRAM ARGS     runs a program to its end, stdout to OUT; returns its code
#   wine_env_screenshot FILE          the whole display as PNG
#   wine_env_teardown                 ends everything started here, by PID, and checks

WINE_ENV_XVFB_PID=
WINE_ENV_SERVER_PID=
WINE_ENV_PIDS=()
# Wine's own loaders, one per word size, where Debian's wine and wine64 packages put them.
WINE_ENV_LOADERS=${WINE_ENV_LOADERS:-/usr/lib/wine}
WINE_ENV_BITS=
WINE_ENV_LOADER=

wine_env_log() { echo "wine-env: $*" >&2; }

# wine_env_why_not BITS: silent and true when this machine can run BITS-bit Windows programs;
# otherwise prints the reason on one line. Some of our machines' kernels refuse every 32-bit
# program ("Exec format error"), and Debian's Wine runs 32-bit Windows programs only through
# its 32-bit loader; its 64-bit loader works everywhere. PONTIRO_WINE_ARCH=64 (or 32) limits
# the choice to one word size, so that either path can be proven on a machine that runs both.
wine_env_why_not() {
  local bits=$1 loader error
  case "$bits" in
    32) loader=$WINE_ENV_LOADERS/wine ;;
    64) loader=$WINE_ENV_LOADERS/wine64 ;;
    *) echo "no such word size: $bits"; return 1 ;;
  esac
  if [ -n "${PONTIRO_WINE_ARCH:-}" ] && [ "$PONTIRO_WINE_ARCH" != "$bits" ]; then
    echo "PONTIRO_WINE_ARCH=$PONTIRO_WINE_ARCH rules out $bits-bit programs"
    return 1
  fi
  if [ ! -x "$loader" ]; then
    echo "Wine's $bits-bit loader $loader is not installed"
    return 1
  fi
  if ! error=$("$loader" --version 2>&1 </dev/null); then
    echo "Wine's $bits-bit loader does not run here: ${error//$'\n'/ }"
    return 1
  fi
}

wine_env_word_sizes() {
  local bits sizes=()
  for bits in 64 32; do
    wine_env_why_not "$bits" >/dev/null && sizes+=("$bits")
  done
  echo "${sizes[*]}"
}

# wine_env_select BITS: the word size of the programs, prefixes and loader from now on.
wine_env_select() {
  wine_env_why_not "$1" >&2 || return 1
  WINE_ENV_BITS=$1
  if [ "$1" = 32 ]; then
    WINE_ENV_LOADER=$WINE_ENV_LOADERS/wine
  else
    WINE_ENV_LOADER=$WINE_ENV_LOADERS/wine64
  fi
}

wine_env_base() {
  [ -n "$WINE_ENV_BITS" ] || { wine_env_log "no word size selected (wine_env_select)"; return 1; }
  export WINEDEBUG=${WINEDEBUG:--all}
  export WINEARCH=win$WINE_ENV_BITS
  # The helpers the loader starts (wineboot's services, the tray host) use the same loader; the
  # wine script on PATH would pick the 32-bit one, which not every machine can run.
  export WINELOADER=$WINE_ENV_LOADER
  # No Mono or Gecko installer dialogs: nothing here needs them.
  export WINEDLLOVERRIDES="mscoree,mshtml="
}

# wine_env_wait_for SECONDS COMMAND...: polls every 0.1 s.
wine_env_wait_for() {
  local deadline=$((SECONDS + $1)); shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

wine_env_start_display() {
  local n tries=0
  n=$((100 + RANDOM % 800))
  while [ $tries -lt 50 ]; do
    tries=$((tries + 1)); n=$((n + 1))
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp </dev/null >/dev/null 2>&1 &
    WINE_ENV_XVFB_PID=$!
    # Another user may take the same number at the same moment: then this Xvfb ends at once.
    if wine_env_wait_for 10 test -S "/tmp/.X11-unix/X$n" && kill -0 "$WINE_ENV_XVFB_PID" 2>/dev/null; then
      export DISPLAY=":$n"
      return 0
    fi
    kill "$WINE_ENV_XVFB_PID" 2>/dev/null || true
    wait "$WINE_ENV_XVFB_PID" 2>/dev/null || true
    WINE_ENV_XVFB_PID=
  done
  wine_env_log "no free X display found"
  return 1
}

wine_env_use_prefix() {
  local dir=$1 template=${2:-}
  wine_env_base
  if [ -n "$template" ]; then
    rm -rf "$dir"
    mkdir -p "$(dirname "$dir")"
    cp -a "$template" "$dir"
  fi
  export WINEPREFIX=$dir
}

wine_env_start_server() {
  wineserver -f -p </dev/null >/dev/null 2>&1 &
  WINE_ENV_SERVER_PID=$!
}

wine_env_stop_server() {
  [ -n "$WINE_ENV_SERVER_PID" ] || return 0
  wineserver -k >/dev/null 2>&1 || true
  if ! wine_env_wait_for 15 wine_env_gone "$WINE_ENV_SERVER_PID"; then
    kill -9 "$WINE_ENV_SERVER_PID" 2>/dev/null || true
  fi
  wait "$WINE_ENV_SERVER_PID" 2>/dev/null || true
  WINE_ENV_SERVER_PID=
}

# True once the process has ended; an ended child not yet waited for (a zombie) counts as ended.
wine_env_gone() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  stat=${stat##*) }
  [ "${stat%% *}" = Z ]
}

# The template prefix: made once under a lock, then only copied (wineboot takes ~10 s). The
# window manager must not manage Wine's windows (Managed=N), or every hide costs 2 s; the tray
# host reads that setting when it starts, so the server is restarted after writing it.
wine_env_make_template() {
  local template=$1
  mkdir -p "$(dirname "$template")"
  (
    flock 9
    # The mark names the prefix's word size, so a template of the other size is made anew.
    [ "$(cat "$template/.pontiro-ready" 2>/dev/null)" = "win$WINE_ENV_BITS" ] && exit 0
    local work="$template.new.$$"
    rm -rf "$work"
    # A failed attempt leaves neither a server nor a half-made prefix behind.
    trap 'wine_env_stop_server; rm -rf "$work"' EXIT
    wine_env_use_prefix "$work"
    wine_env_start_server
    if ! "$WINE_ENV_LOADER" wineboot -i </dev/null >"$work.log" 2>&1 ||
       ! "$WINE_ENV_LOADER" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >>"$work.log" 2>&1; then
      wine_env_log "making the prefix failed:"
      cat "$work.log" >&2
      exit 1
    fi
    wine_env_stop_server
    echo "win$WINE_ENV_BITS" >"$work/.pontiro-ready"
    rm -rf "$template"
    mv "$work" "$template"
    rm -f "$work.log"
  ) 9>"$template.lock"
}

# wine_env_start LOG PROGRAM ARGS...: output goes to a file, never a pipe: Wine's background
# services inherit the first program's handles and would keep a pipe open for ever.
wine_env_start() {
  local log=$1; shift
  "$WINE_ENV_LOADER" "$@" </dev/null >"$log" 2>&1 &
  WINE_ENV_PID=$!
  WINE_ENV_PIDS+=("$WINE_ENV_PID")
}

# wine_env_run OUT PROGRAM ARGS...: stdout to OUT, stderr to OUT.err.
wine_env_run() {
  local out=$1; shift
  local code=0
  "$WINE_ENV_LOADER" "$@" </dev/null >"$out" 2>"$out.err" || code=$?
  return $code
}

wine_env_screenshot() {
  import -display "$DISPLAY" -window root "$1"
}

# Processes whose environment names this prefix (Wine's services and the programs started).
wine_env_prefix_pids() {
  local pid
  for pid in $(ls /proc | grep -E '^[0-9]+$'); do
    [ "$pid" = "$$" ] || [ "$pid" = "${WINE_ENV_XVFB_PID:-}" ] && continue
    if tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
      echo "$pid"
    fi
  done
}

wine_env_teardown() {
  local pid status=0
  for pid in "${WINE_ENV_PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  if [ -n "${WINEPREFIX:-}" ]; then
    wine_env_stop_server
    for pid in "${WINE_ENV_PIDS[@]}"; do
      wait "$pid" 2>/dev/null || true
    done
    local left
    left=$(wine_env_prefix_pids)
    if [ -n "$left" ]; then
      wine_env_log "still running with WINEPREFIX=$WINEPREFIX after the server ended: $left"
      kill -9 $left 2>/dev/null || true
      status=1
    fi
  fi
  WINE_ENV_PIDS=()
  if [ -n "$WINE_ENV_XVFB_PID" ]; then
    kill "$WINE_ENV_XVFB_PID" 2>/dev/null || true
    wait "$WINE_ENV_XVFB_PID" 2>/dev/null || true
    WINE_ENV_XVFB_PID=
  fi
  return $status
}
