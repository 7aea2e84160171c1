#!/usr/bin/env bash
# Builds both trees and runs every test: host unit tests, the same under ASan+UBSan, the
# threaded tests under TSan, then the real dist/ under Wine and Xvfb.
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
build build/host -DPONTIRO_DIST_DIR="$root/build/win32/dist"
build build/asan -DPONTIRO_SANITIZE_ADDRESS=ON
build build/tsan -DPONTIRO_SANITIZE_THREAD=ON

status=0
(cd build/asan && ctest -L unit --output-on-failure -j "$jobs") || status=1
(cd build/tsan && ctest -L threads --output-on-failure -j "$jobs") || status=1
# Last, so that its summary closes the output: every host test plus the Wine end-to-end tests.
(cd build/host && ctest --output-on-failure -j "$jobs") || status=1
exit $status
