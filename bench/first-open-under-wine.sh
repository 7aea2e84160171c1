#!/usr/bin/env bash
# The first opening of each dialog: how long the user waits from the key or click that opens it
# until it is shown and its thread answers again. Each round starts Pontiro afresh (on the lab
# network library, under Wine on a virtual display, through the end-to-end tests' harness), so
# every figure is that form's first showing in its process: the account dialog ("Enable incoming
# folder"), the peer list ("Connect"), the search ("Refresh") and the login dialog ("Open" on a
# secure peer), in that order.
#
#   bench/first-open-under-wine.sh [ROUNDS]     (default 5)
#
# For every word size this machine runs under Wine (the others are skipped, saying why) it
# measures the built tree build/win<bits>, or the one PONTIRO_BENCH_TREE_<bits> names. Figures,
# per round and summed up, go to build/bench-first-open/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

if [ "${1:-}" = --round ]; then
  # One round, in the harness's own world (e2e-lib.sh sets it up and always tears it down).
  # shellcheck source=../tests/e2e/e2e-lib.sh
  source tests/e2e/e2e-lib.sh
  e2e_setup pontiro
  cat >"$E2E_APP/KvNetlib.lab" <<'LAB'
adapter 0 media on
host 192.168.123.4 name SECURE-PC shares tnSecurFolder$
LAB
  e2e_start_pontiro
  e2e_wait_ready
  e2e_wait_tray_icons 1 10
  # open_time FORM ACTION...: the driver's open-time, printed as "FORM MS".
  open_time() {
    local form=$1 out
    shift
    out=$(e2e_driver open-time "$form|" 20000 "$@") || e2e_fail "$form was not shown"
    echo "$form $(sed -n 's/^open_ms=//p' <<<"$out")" >&3
  }
  menu=$(e2e_open_tray_menu | awk '{print $1}') || e2e_fail "no tray menu"
  open_time TfrmUseAccount keys "$menu" down down right return
  e2e_driver post "TfrmUseAccount|" 0x0010 0 0 >/dev/null
  hidden() { ! e2e_visible "$1"; }
  wine_env_wait_for 5 hidden TfrmUseAccount || e2e_fail "the account dialog stays"
  menu=$(e2e_open_tray_menu | awk '{print $1}') || e2e_fail "no tray menu"
  open_time TfrmPCList keys "$menu" down return
  children=$(e2e_driver children "TfrmPCList|")
  refresh=$(grep -F 'text="Refresh"' <<<"$children" | cut -d' ' -f1)
  list=$(grep 'class="ListBox"' <<<"$children" | cut -d' ' -f1)
  open=$(grep -F 'text="Open"' <<<"$children" | cut -d' ' -f1)
  open_time TfrmSearch click "$refresh"
  listed() { [ "$(e2e_driver lb-items "$list" | tr -d '\r')" = SECURE-PC ] && ! e2e_visible TfrmSearch; }
  wine_env_wait_for 60 listed || e2e_fail "the search did not list the peer"
  IFS=, read -r lx ly _ _ <<<"$(e2e_rect "$(grep "^$list " <<<"$children")")"
  xdotool mousemove $((lx + 30)) $((ly + 7)) click 1
  sleep 0.5
  open_time TfrmAskAccount click "$open"
  e2e_driver post "TfrmAskAccount|" 0x0010 0 0 >/dev/null
  e2e_exit_from_peer_list
  exit 0
fi

# shellcheck source=../scripts/wine-env.sh
source scripts/wine-env.sh
rounds=${1:-5}
[ "$rounds" -ge 1 ] 2>/dev/null || { echo "first-open-under-wine: ROUNDS is a number, not '$rounds'" >&2; exit 2; }
results=$root/build/bench-first-open
mkdir -p "$results"

for bits in 64 32; do
  if ! why=$(wine_env_why_not "$bits"); then
    echo "win$bits: skipped: $why"
    continue
  fi
  tree=PONTIRO_BENCH_TREE_$bits
  tree=${!tree:-$root/build/win$bits}
  [ -f "$tree/dist/Pontiro.exe" ] || { echo "win$bits: skipped: no built tree at $tree (scripts/test.sh builds it)"; continue; }
  figures=$results/win$bits.txt
  : >"$figures"
  for round in $(seq "$rounds"); do
    echo "first-open-under-wine: win$bits round $round of $rounds" >&2
    PONTIRO_SOURCE_DIR=$root E2E_WORD_SIZE=$bits PONTIRO_DIST_DIR=$tree/dist E2E_LAB_NETLIB=$tree/lab-netlib \
      E2E_DRIVER=$tree/test-tools/e2e-driver.exe E2E_PREFIX_TEMPLATE=$results/prefix-win$bits \
      E2E_ARTIFACTS=$results/artifacts-win$bits bash "$0" --round 3>>"$figures" >"$results/round.log" 2>&1 ||
      { echo "first-open-under-wine: round $round failed:" >&2; tail -20 "$results/round.log" >&2; exit 1; }
  done
  echo "win$bits: first opening of each form, ms from the key or click (medians of $rounds fresh starts)"
  awk '
    function median(a, n,   b, i, j, t) {
      for (i = 1; i <= n; i++) b[i] = a[i]
      for (i = 2; i <= n; i++) { t = b[i]; for (j = i - 1; j >= 1 && b[j] > t; j--) b[j + 1] = b[j]; b[j + 1] = t }
      return n % 2 ? b[(n + 1) / 2] : (b[n / 2] + b[n / 2 + 1]) / 2
    }
    { if (!($1 in n)) order[++forms] = $1; v[$1, ++n[$1]] = $2
      if (!($1 in hi) || $2 > hi[$1]) hi[$1] = $2; if (!($1 in lo) || $2 < lo[$1]) lo[$1] = $2 }
    END {
      printf "%-15s %8s %8s %8s\n", "form", "median", "lowest", "highest"
      for (f = 1; f <= forms; f++) {
        name = order[f]; for (i = 1; i <= n[name]; i++) a[i] = v[name, i]
        printf "%-15s %8.1f %8.1f %8.1f\n", name, median(a, n[name]), lo[name], hi[name]
      }
    }' "$figures"
done
