#!/usr/bin/env bash
# The word-size probe of scripts/wine-env.sh, against stand-in loaders: a machine whose kernel
# refuses 32-bit programs runs only 64-bit ones, PONTIRO_WINE_ARCH narrows the choice, and a
# missing loader is named.
set -euo pipefail
source "$(dirname "$0")/../../scripts/wine-env.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# loader NAME ok|refused: a stand-in for one of Wine's loaders.
loader() {
  if [ "$2" = ok ]; then
    printf '#!/bin/sh\necho wine-8.0\n' >"$WINE_ENV_LOADERS/$1"
  else
    printf '#!/bin/sh\necho "%s: cannot execute binary file: Exec format error" >&2\nexit 126\n' "$1" >"$WINE_ENV_LOADERS/$1"
  fi
  chmod +x "$WINE_ENV_LOADERS/$1"
}

# expect ARCH-SETTING WINE WINE64 SIZES REASON-FOR-32
expect() {
  local arch=$1 sizes=$4 reason=$5 got why
  WINE_ENV_LOADERS=$work/$RANDOM
  mkdir -p "$WINE_ENV_LOADERS"
  [ "$2" = absent ] || loader wine "$2"
  [ "$3" = absent ] || loader wine64 "$3"
  got=$(PONTIRO_WINE_ARCH=$arch wine_env_word_sizes)
  [ "$got" = "$sizes" ] || fail "arch='$arch' wine=$2 wine64=$3: sizes '$got', expected '$sizes'"
  why=$(PONTIRO_WINE_ARCH=$arch wine_env_why_not 32) && why=
  [[ "$why" == *"$reason"* ]] || fail "arch='$arch' wine=$2 wine64=$3: reason '$why', expected '$reason'"
  [ "$(grep -c . <<<"$why")" -le 1 ] || fail "the reason takes more than one line: $why"
  if [ -n "$sizes" ]; then
    (PONTIRO_WINE_ARCH=$arch wine_env_select "${sizes%% *}" && [ -x "$WINE_ENV_LOADER" ]) ||
      fail "arch='$arch': cannot select the $sizes-bit loader"
  fi
}

#      PONTIRO_WINE_ARCH  wine     wine64   sizes    why 32 bits cannot run
expect ""                 ok       ok       "64 32"  ""
expect ""                 refused  ok       "64"     "Exec format error"
expect 64                 ok       ok       "64"     "PONTIRO_WINE_ARCH=64 rules out 32-bit programs"
expect 32                 ok       ok       "32"     ""
expect ""                 absent   ok       "64"     "32-bit loader $work"
expect ""                 refused  absent   ""       "Exec format error"

if (wine_env_select 32) 2>/dev/null; then fail "selected a 32-bit loader that the kernel refuses"; fi
echo "PASS: wine_probe"
