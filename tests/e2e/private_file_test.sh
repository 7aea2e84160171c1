#!/usr/bin/env bash
# The file that carries a password for the command runner: written in text mode (CR LF), with a
# DACL for the current user alone, also when an older file of the same name stood there readable
# by everyone. Wine keeps no DACL on files: it turns the one it is given into the Unix mode and
# reports a made-up one (SYSTEM and the owner), so what it can show is that nobody else may read
# the file; the probe's report of the DACL is kept among the artefacts.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup

probe="$(dirname "$PONTIRO_DIST_DIR")/test-tools/platform-probe.exe"
[ -f "$probe" ] || e2e_fail "no platform probe at $probe: build the tree first"
file=$(e2e_winpath "$E2E_APP/or.bat")

check() { # check OUTPUT EXPECTED_BYTES
  grep -qx 'written: yes' <<<"$1" || e2e_fail "not written:"$'\n'"$1"
  grep -qx "bytes: $2" <<<"$1" || e2e_fail "content:"$'\n'"$1"
  grep -qx 'entry: allow user 0x001F01FF' <<<"$1" || e2e_fail "the current user has no full access:"$'\n'"$1"
  grep -q '^entry: allow S-1-1-0 ' <<<"$1" && e2e_fail "everyone may read it:"$'\n'"$1"
  local mode
  mode=$(stat -c %a "$E2E_APP/or.bat")
  [ $((8#$mode & 8#007)) = 0 ] || e2e_fail "other accounts keep rights to it: mode $mode"
}

e2e_step "a new file"
out=$(wine_env_run "$E2E_WORK/probe.out" "$probe" private-write "$file" "a|b" && tr -d '\r' <"$E2E_WORK/probe.out") ||
  e2e_fail "the probe failed: $(cat "$E2E_WORK/probe.out" "$E2E_WORK/probe.out.err")"
echo "$out" >"$E2E_ARTIFACTS/new.txt"
check "$out" "61 0D 0A 62"

e2e_step "over an older file with the folder's rights"
printf 'old content that is longer\r\n' >"$E2E_APP/or.bat"
chmod 666 "$E2E_APP/or.bat"
out=$(wine_env_run "$E2E_WORK/probe.out" "$probe" private-write "$file" "c" && tr -d '\r' <"$E2E_WORK/probe.out") ||
  e2e_fail "the probe failed: $(cat "$E2E_WORK/probe.out" "$E2E_WORK/probe.out.err")"
echo "$out" >"$E2E_ARTIFACTS/replaced.txt"
check "$out" "63"
