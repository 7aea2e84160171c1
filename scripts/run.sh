#!/usr/bin/env bash
# Installs what is missing, builds the Windows tree of the widest word size this machine can run
# under Wine and starts its Pontiro.exe with the lab build of KvNetlib.dll: on the user's display
# when there is one, otherwise on a virtual display, where it keeps running until Ctrl-C and a
# screenshot of the screen is kept up to date in build/run-screenshot.png.
# Arguments are passed on to Pontiro.exe (e.g. -DEBUG). PONTIRO_WINE_ARCH=32 (or 64) picks that
# word size; PONTIRO_WINDOWS_BUILD names another build folder than build/win32 or build/win64.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/install-deps.sh
# shellcheck source=wine-env.sh
source scripts/wine-env.sh

read -r bits _ <<<"$(wine_env_word_sizes)"
if [ -z "$bits" ]; then
  echo "run.sh: this machine runs no Windows programs under Wine:" >&2
  for size in 64 32; do echo "  $size-bit: $(wine_env_why_not "$size")" >&2; done
  exit 1
fi
wine_env_select "$bits"
if [ "$bits" = 64 ]; then toolchain=mingw-x86_64; else toolchain=mingw-i686; fi
build=${PONTIRO_WINDOWS_BUILD:-build/win$bits}
# A configured tree keeps its toolchain; naming it again only draws a warning.
configure=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
[ -f "$build/CMakeCache.txt" ] || configure+=(--toolchain "cmake/$toolchain.cmake")
cmake -S . -B "$build" -G Ninja "${configure[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"

driver=$root/$build/test-tools/e2e-driver.exe
screenshot=$root/build/run-screenshot.png
[ -f "$root/$build/dist/Pontiro.exe" ] || { echo "run.sh: $build/dist/Pontiro.exe was not built" >&2; exit 1; }
# It runs from a copy of dist/ with the lab build of KvNetlib.dll (lab-netlib/), so that it acts
# on the simulated network of KvNetlib.lab and never on this machine's accounts and shares. The
# copy keeps its own Pontiro.ini, debug.log and KvNetlib.journal between runs.
app=$root/$build/run-app
mkdir -p "$app"
cp -a "$root/$build/dist/." "$app/"
cp -a "$root/$build/lab-netlib/." "$app/"
exe=$app/Pontiro.exe

# The lab network to show: PONTIRO_LAB_SCENARIO names a scenario file of one's own (its format is
# in libs/netlib/README.md); by default one cabled adapter and three peers with a cable's timings.
readonly demo_user=demo demo_password=Demo-1234
if [ -n "${PONTIRO_LAB_SCENARIO:-}" ]; then
  cp "$PONTIRO_LAB_SCENARIO" "$app/KvNetlib.lab"
else
  # The secure peer accepts the service account for the search and demo_pn (the name typed
  # into the login dialog, with the suffix the program adds) for its folder.
  cat >"$app/KvNetlib.lab" <<LAB
adapter 0 media on
option timings cable
host 192.168.123.3 name OFFICE-PC shares tnSharedFolder\$
host 192.168.123.5 name SECURE-PC shares tnSecurFolder\$ account tnNetUser tn47Qe!Kub@82#19\$Wor*pp account ${demo_user}_pn $demo_password
host 192.168.123.8 name EMPTY-PC
LAB
fi

# The pause between screenshots is a child with the prefix in its environment: it ends first,
# so the teardown finds only Wine's own processes.
sleeper=
trap 'kill $sleeper 2>/dev/null; wine_env_teardown' EXIT
trap 'exit 130' INT TERM

virtual=
if [ -z "${DISPLAY:-}" ]; then
  wine_env_start_display
  virtual=yes
fi
# A prefix of its own per word size that survives between runs (the first run makes it, ~10 s).
wine_env_make_template "$root/build/wine-prefix-win$bits"
wine_env_use_prefix "$root/build/wine-prefix-win$bits"
wine_env_start_server
# The command runner opens the peers' folders for the program, as it would run from the logon.
wine_env_start "$root/build/run-cmdrunner.log" "$app/KvCmdRunner.exe"
wine_env_start "$root/build/run-pontiro.log" "$exe" "$@"
pid=$WINE_ENV_PID
echo "Started the $bits-bit Pontiro.exe ($build/run-app: dist/ with the lab KvNetlib.dll) under Wine."
if [ -z "${PONTIRO_LAB_SCENARIO:-}" ]; then
  echo "The lab network has one cabled adapter and three peers: OFFICE-PC (ordinary folder),"
  echo "SECURE-PC (secure folder: log on as \"$demo_user\" with password \"$demo_password\") and EMPTY-PC"
  echo "(offers nothing). Right-click the tray icon, choose Connect, press Refresh, pick a peer, Open."
  echo "After Refresh the summary below Open names EMPTY-PC as the peer that shares no folder."
  echo "Open hands the folder to the command runner, which starts the file explorer: the peers are"
  echo "simulated, so Wine's explorer shows the desktop or nothing. The runner answers once its batch"
  echo "has ended, so while such a window is open the peer list waits; close it to go on."
fi

if [ -z "$virtual" ]; then
  echo "Pontiro.exe runs on $DISPLAY: its icon is in the notification area. Ctrl-C stops it."
  wait "$pid" || true
  exit 0
fi

if [ -f "$driver" ]; then
  wine_env_run "$root/build/run-driver.log" "$driver" wait-window "TfrmMain|KORVAT Pontiro" 20000 || true
fi
echo "Pontiro.exe runs on the virtual display $DISPLAY (no display was set)."
echo "Its screen is saved every 5 s to $screenshot: the tray icon is at the top left."
echo "Other X clients can use it too, e.g. DISPLAY=$DISPLAY xdotool or import. Ctrl-C stops it."
while ! wine_env_gone "$pid"; do
  wine_env_screenshot "$screenshot.tmp.png" && mv "$screenshot.tmp.png" "$screenshot"
  # In the background, so that Ctrl-C is handled at once.
  sleep 5 &
  sleeper=$!
  wait $sleeper || true
done
wait "$pid" || true
echo "Pontiro.exe has ended."
