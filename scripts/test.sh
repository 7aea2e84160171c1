#!/usr/bin/env bash
# Builds every tree and runs every test: host unit tests, the same under ASan+UBSan, the
# threaded tests under TSan, then the real 32-bit and 64-bit dist/ under Wine and Xvfb (a word
# size this machine cannot run is reported as skipped; PONTIRO_WINE_ARCH=64 forces that path).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)

scripts/install-deps.sh

build() { # build <dir> <cmake args...>
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

build build/win32 -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake"
build build/win64 -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-x86_64.cmake"
build build/host -DPONTIRO_WIN32_TREE="$root/build/win32" -DPONTIRO_WIN64_TREE="$root/build/win64"
build build/asan -DPONTIRO_SANITIZE_ADDRESS=ON
build build/tsan -DPONTIRO_SANITIZE_THREAD=ON

status=0
(cd build/asan && ctest -L unit --output-on-failure -j "$jobs") || status=1
(cd build/tsan && ctest -L threads --output-on-failure -j "$jobs") || status=1
# Last, so that its summary closes the output: every host test plus the Wine end-to-end tests.
(cd build/host && ctest --output-on-failure -j "$jobs") || status=1
exit $status
