#!/usr/bin/env bash
# Installs what is missing, builds the win32 tree and starts Pontiro.exe under Wine: on the
# user's display when there is one, otherwise on a virtual display, where it keeps running until
# Ctrl-C and a screenshot of the screen is kept up to date in build/run-screenshot.png.
# Arguments are passed on to Pontiro.exe (e.g. -DEBUG). PONTIRO_WIN32_BUILD names another build
# folder than build/win32.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/install-deps.sh
build=${PONTIRO_WIN32_BUILD:-build/win32}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo --toolchain cmake/mingw-i686.cmake >/dev/null
cmake --build "$build" -j "$(nproc)"

exe=$root/$build/dist/Pontiro.exe
driver=$root/$build/test-tools/e2e-driver.exe
screenshot=$root/build/run-screenshot.png
[ -f "$exe" ] || { echo "run.sh: $exe was not built" >&2; exit 1; }

# shellcheck source=wine-env.sh
source scripts/wine-env.sh
trap wine_env_teardown EXIT
trap 'exit 130' INT TERM

virtual=
if [ -z "${DISPLAY:-}" ]; then
  wine_env_start_display
  virtual=yes
fi
# A prefix of its own that survives between runs (the first run makes it, about 10 s).
wine_env_make_template "$root/build/wine-prefix"
wine_env_use_prefix "$root/build/wine-prefix"
wine_env_start_server
wine_env_start "$root/build/run-pontiro.log" "$exe" "$@"
pid=$WINE_ENV_PID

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
  wait $! || true
done
wait "$pid" || true
echo "Pontiro.exe has ended."
