#!/usr/bin/env bash
# The start-up benchmark: Pontiro.exe in its shipped form (stripped binaries, built as
# scripts/installers.sh builds them) against the minimal tray program (tools/minimal-tray) of the
# same word size, both started the same way under Wine on a virtual display, in a fresh prefix per
# word size. For each program it measures the
# time from CreateProcess to its icon in the tray, and the resident memory (VmRSS of the Linux
# process that runs the exe) 1 s after the icon appeared. The minimal program carries Pontiro.exe's
# manifest (made from the same file), so the figures compare the programs, not their manifests.
# Each round starts Pontiro, the minimal program and the minimal program again (the A/A control,
# whose ratio to the first shows what the method itself scatters), in an order that rotates, so
# that drift of the shared machine falls on all; the first round finds cold caches and is
# discarded. The last round's memory maps give, per DLL, the resident memory of both programs.
#
#   bench/startup-under-wine.sh [ROUNDS]     (default 15 measured rounds, plus the cold one)
#
# For every word size this machine runs under Wine (scripts/wine-env.sh; the others are skipped,
# saying why) it builds a tree in build/bench-win<bits> unless PONTIRO_BENCH_TREE_<bits>
# names a built one, and measures:
#   PONTIRO_BENCH_PROGRAM_<bits>=FOLDER   an installed program folder (e.g. a prefix's
#                                         "drive_c/Program Files/Pontiro"), measured as it is;
#   otherwise                             what the tree's installer, run silently in the prefix,
#                                         installs (stripped programs, the real network library).
#   PONTIRO_BENCH_NETLIB=shipped (default) | lab   the network library the program loads: the real
#                                         one it ships with (it starts under Wine, and at start
#                                         only reads the adapters' state), or the lab build that
#                                         the Wine tests lay over it.
# Figures, per round and summed up, go to build/bench-startup/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
# shellcheck source=../scripts/wine-env.sh
source scripts/wine-env.sh
export LANG=C LC_ALL=C

rounds=${1:-15}
[ "$rounds" -ge 15 ] 2>/dev/null || { echo "startup-under-wine: at least 15 rounds, not '$rounds'" >&2; exit 2; }
netlib=${PONTIRO_BENCH_NETLIB:-shipped}
case "$netlib" in lab | shipped) ;; *) echo "startup-under-wine: PONTIRO_BENCH_NETLIB is lab or shipped" >&2; exit 2 ;; esac
readonly settle_ms=1000 icon_timeout_ms=30000
readonly pontiro_window="TfrmMain|KORVAT Pontiro" minimal_window="PontiroMinimalTray|Minimal tray"
results=$root/build/bench-startup
mkdir -p "$results"

work=
driver=
figures=
current_pid=
# The program being measured was started by the driver, under the wineserver: it is stopped by
# the Linux PID found for it, and everything else by wine_env_teardown.
cleanup() {
  set +e
  [ -n "$current_pid" ] && kill "$current_pid" 2>/dev/null
  wine_env_teardown
  [ -n "$work" ] && rm -rf "$work"
  work=
}
trap cleanup EXIT
trap 'echo "startup-under-wine: interrupted" >&2; exit 130' INT TERM

log() { echo "startup-under-wine: $*" >&2; }
winpath() { local p=${1//\//\\}; echo "Z:$p"; }

# build_tree BITS: prints the folder of a built Windows tree of that word size.
build_tree() {
  local bits=$1 given tree toolchain
  given=PONTIRO_BENCH_TREE_$bits
  given=${!given:-}
  # A tree named from outside may belong to another checkout: it is measured as it was built.
  if [ -n "$given" ]; then
    echo "$given"
    return 0
  fi
  tree=$root/build/bench-win$bits
  if [ "$bits" = 64 ]; then toolchain=mingw-x86_64; else toolchain=mingw-i686; fi
  # The build type the shipped installers are made with.
  local configure=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
  [ -f "$tree/CMakeCache.txt" ] || configure+=(--toolchain "cmake/$toolchain.cmake")
  cmake -S . -B "$tree" -G Ninja "${configure[@]}" >/dev/null
  cmake --build "$tree" -j2 >&2
  echo "$tree"
}

strip_tool() { if [ "$1" = 64 ]; then echo x86_64-w64-mingw32-strip; else echo i686-w64-mingw32-strip; fi; }

# install_program BITS TREE: installs the program to measure into the running prefix, as a user
# gets it: the tree's installer, run silently (stripped programs, the real network library), or
# the folder PONTIRO_BENCH_PROGRAM_<bits> names, copied as it is. Prints the program's folder.
install_program() {
  local bits=$1 tree=$2 given installer
  given=PONTIRO_BENCH_PROGRAM_$bits
  given=${!given:-}
  if [ -n "$given" ]; then
    [ -f "$given/Pontiro.exe" ] || { log "no Pontiro.exe in $given"; return 1; }
    mkdir -p "$work/app"
    cp -a "$given/." "$work/app/"
    echo "$work/app"
    return 0
  fi
  installer=$(ls "$tree"/Pontiro-*-win"$bits"-setup.exe 2>/dev/null | head -1)
  [ -n "$installer" ] || { log "the win$bits tree has no installer: install NSIS (scripts/install-deps.sh)"; return 1; }
  "$WINE_ENV_LOADER" "$installer" /S </dev/null >"$work/install.out" 2>&1 || { log "the silent install failed"; return 1; }
  echo "$WINEPREFIX/drive_c/Program Files/Pontiro"
}

# The Linux process that runs a Windows exe: Wine's loader, whose command line names the exe, in
# this prefix. Prints its PID.
linux_pid_of() {
  local name=$1 pid
  for pid in $(ls /proc | grep -E '^[0-9]+$'); do
    tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline" | grep -qiF "$name" || continue
    tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
    echo "$pid"
    return 0
  done
  return 1
}

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# memory_map PID: where the resident memory lies, largest first: each mapped file (Wine's DLLs,
# the program's own), the heaps and stacks (anonymous), in kB.
memory_map() {
  awk '
    /^[0-9a-f]+-[0-9a-f]+ / { name = NF >= 6 ? $6 : "[anonymous]"; for (i = 7; i <= NF; i++) name = name " " $i; next }
    /^Rss:/ { rss[name] += $2; total += $2 }
    END { for (n in rss) if (rss[n] > 0) printf "%8d %s\n", rss[n], n; printf "%8d total\n", total }' "/proc/$1/smaps" | sort -rn
}

# measure ROUND NAME EXE WINDOW: one start; appends "ROUND NAME icon_ms rss_kb working_set_kb" to
# the figures, then closes the program by its window's close request and waits for its PID to end.
measure() {
  local round=$1 name=$2 exe=$3 window=$4 out icon pid rss
  out=$work/$name.out
  if ! wine_env_run "$out" "$driver" start-to-icon "$icon_timeout_ms" "$settle_ms" "$(winpath "$exe")"; then
    log "$name did not put up its icon:"; cat "$out" "$out.err" >&2
    return 1
  fi
  pid=$(linux_pid_of "$(basename "$exe")") || { log "no Linux process runs $exe"; return 1; }
  current_pid=$pid
  rss=$(rss_kb "$pid")
  icon=$(tr -d '\r' <"$out")
  # The last round's map shows what the resident memory is made of.
  [ "$round" != "$rounds" ] || memory_map "$pid" >"$results/win$WINE_ENV_BITS-$name-memory.txt"
  echo "$round $name $(sed -n 's/.*icon_ms=\([0-9.]*\).*/\1/p' <<<"$icon") $rss $(sed -n 's/.*working_set_kb=\([0-9]*\).*/\1/p' <<<"$icon")" >>"$figures"
  # SC_CLOSE with 153 is Pontiro's close request; the minimal program takes it as WM_CLOSE.
  wine_env_run "$work/close.out" "$driver" post "$window" 0x0112 0xF060 153 || log "cannot ask $name to close"
  if ! wine_env_wait_for 15 wine_env_gone "$pid"; then
    log "$name (PID $pid) did not end on its close request; ending it"
    kill "$pid" 2>/dev/null || true
    wine_env_wait_for 5 wine_env_gone "$pid" || kill -9 "$pid" 2>/dev/null || true
  fi
  current_pid=
}

# summary FILE: medians per program, and the ratios Pontiro/minimal and (the A/A control) of the
# minimal program's second start to its first: of the medians, of the paired rounds (median,
# lowest and highest) and of the fastest starts.
summary() {
  awk '
    function median(a, n,   b, i, j, t) {
      for (i = 1; i <= n; i++) b[i] = a[i]
      for (i = 2; i <= n; i++) { t = b[i]; for (j = i - 1; j >= 1 && b[j] > t; j--) b[j + 1] = b[j]; b[j + 1] = t }
      return n % 2 ? b[(n + 1) / 2] : (b[n / 2] + b[n / 2 + 1]) / 2
    }
    function spread(a, n,   i, lo, hi) {
      lo = hi = a[1]; for (i = 2; i <= n; i++) { if (a[i] < lo) lo = a[i]; if (a[i] > hi) hi = a[i] }
      return sprintf("%.2f-%.2f", lo, hi)
    }
    function low(a, n,   i, m) { m = a[1]; for (i = 2; i <= n; i++) if (a[i] < m) m = a[i]; return m }
    # One row of ratios of program A to program B: of the medians, the paired median and spread,
    # and of the fastest starts.
    function ratios(label, a, b,   i, at, bt, am, bm, rt, rm) {
      for (i = 1; i <= n; i++) {
        r = rounds[i]; at[i] = t[a, r]; bt[i] = t[b, r]; am[i] = m[a, r]; bm[i] = m[b, r]
        rt[i] = at[i] / bt[i]; rm[i] = am[i] / bm[i]
      }
      printf "%-9s %6.2fx %6.2fx %7.2fx (%s) %6.2fx (%s) %6.2fx\n", label, median(at, n) / median(bt, n), \
        median(am, n) / median(bm, n), median(rt, n), spread(rt, n), median(rm, n), spread(rm, n), low(at, n) / low(bt, n)
    }
    function medians(name,   i, tt, mm) {
      for (i = 1; i <= n; i++) { tt[i] = t[name, rounds[i]]; mm[i] = m[name, rounds[i]] }
      printf "%-9s %11.1f ms %11.0f kB %11.1f ms\n", name, median(tt, n), median(mm, n), low(tt, n)
    }
    $1 == "round" { next }
    { r = $1; t[$2, r] = $3; m[$2, r] = $4; if (!(r in seen)) { seen[r] = 1; rounds[++n] = r } }
    END {
      printf "%-9s %14s %14s %14s   (medians of %d rounds)\n", "", "start-to-icon", "VmRSS at +1 s", "fastest start", n
      medians("pontiro"); medians("minimal"); medians("control")
      printf "\n%-9s %7s %7s %-22s %-22s %7s\n", "ratios", "time", "memory", "  paired time (spread)", "paired memory (spread)", "fastest"
      printf "%-9s %7s %7s %-22s %-22s %7s\n", "", "medians", "medians", "", "", "time"
      ratios("Pontiro", "pontiro", "minimal")
      ratios("A/A", "control", "minimal")
    }' "$1"
}

# dll_table PONTIRO_MAP MINIMAL_MAP: the resident memory of each mapped file (by its name, the
# two programs' own exes as one row), the anonymous memory and the total, of both programs side by
# side, largest difference first.
dll_table() {
  awk '
    function key(name,   k) {
      k = tolower(name); sub(/.*[\/\\]/, "", k)
      if (k == "pontiro.exe" || k == "minimal-tray.exe") k = "(the program'\''s exe)"
      return k
    }
    FNR == 1 { file++ }
    { name = $2; for (i = 3; i <= NF; i++) name = name " " $i; k = key(name); kb[file, k] += $1; names[k] = 1 }
    END {
      printf "%8s %8s %8s  %s\n", "Pontiro", "minimal", "diff", "kB resident"
      for (k in names) if (k != "total") printf "%8d %8d %8d  %s\n", kb[1, k], kb[2, k], kb[1, k] - kb[2, k], k | "sort -k3,3nr"
      close("sort -k3,3nr")
      printf "%8d %8d %8d  %s\n", kb[1, "total"], kb[2, "total"], kb[1, "total"] - kb[2, "total"], "total"
    }' "$1" "$2"
}

bench_word_size() {
  local bits=$1 tree round order name
  tree=$(build_tree "$bits")
  driver=$tree/test-tools/e2e-driver.exe
  local minimal=$tree/test-tools/minimal-tray.exe
  [ -f "$driver" ] && [ -f "$minimal" ] || { log "the win$bits tree lacks the driver or the minimal tray program"; return 1; }
  # Not named after the benchmark: the program reads "-debug" anywhere in its path as a switch.
  work=$(mktemp -d /tmp/pontiro-startup.XXXXXX)
  mkdir -p "$work/minimal"
  # The yardstick is stripped the same way as the program.
  cp "$minimal" "$work/minimal/"
  "$(strip_tool "$bits")" --strip-all "$work/minimal/minimal-tray.exe"
  wine_env_make_template "$root/build/bench-prefix-win$bits"
  wine_env_start_display
  wine_env_use_prefix "$work/prefix" "$root/build/bench-prefix-win$bits"
  wine_env_start_server
  local app
  app=$(install_program "$bits" "$tree")
  if [ "$netlib" = lab ]; then
    cp -a "$tree/lab-netlib/." "$app/"
  fi

  figures=$results/win$bits-all.txt
  echo "round program icon_ms rss_kb working_set_kb" >"$figures"
  for ((round = 0; round <= rounds; round++)); do
    case $((round % 3)) in
      0) order="pontiro minimal control" ;;
      1) order="minimal control pontiro" ;;
      *) order="control pontiro minimal" ;;
    esac
    for name in $order; do
      if [ "$name" = pontiro ]; then
        measure "$round" pontiro "$app/Pontiro.exe" "$pontiro_window"
      else
        measure "$round" "$name" "$work/minimal/minimal-tray.exe" "$minimal_window"
      fi
    done
    printf '.' >&2
  done
  echo >&2
  # Round 0 started both programs cold (first load of their files into this prefix): left out.
  awk 'NR == 1 || $1 != 0' "$figures" >"$results/win$bits.txt"
  {
    echo "win$bits: $rounds warm rounds (the cold first round discarded), network library: $netlib"
    summary "$results/win$bits.txt"
    echo
    echo "win$bits: where the resident memory lies (the last round's maps)"
    dll_table "$results/win$bits-pontiro-memory.txt" "$results/win$bits-minimal-memory.txt"
  } | tee "$results/win$bits-summary.txt"
  cleanup
}

sizes=$(wine_env_word_sizes)
for bits in 64 32; do
  if ! why=$(wine_env_why_not "$bits"); then
    echo "win$bits: skipped: $why"
    continue
  fi
  wine_env_select "$bits"
  bench_word_size "$bits"
done
[ -n "$sizes" ] || { log "this machine runs no Windows programs under Wine"; exit 1; }
