#!/usr/bin/env bash
# Builds both Windows trees and their installers (NSIS): build/win32/Pontiro-<version>-win32-setup.exe
# for 32-bit Windows and build/win64/Pontiro-<version>-win64-setup.exe for 64-bit Windows. Each
# is the tree's "installer" target, which any configured Windows tree builds wherever makensis
# is found, on Windows too.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/install-deps.sh

for tree in win32:mingw-i686 win64:mingw-x86_64; do
  dir=build/${tree%%:*}
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_TOOLCHAIN_FILE="$root/cmake/${tree#*:}.cmake" >/dev/null
  cmake --build "$dir" -j "$(nproc)" --target installer
done
ls -l build/win32/Pontiro-*-win32-setup.exe build/win64/Pontiro-*-win64-setup.exe
