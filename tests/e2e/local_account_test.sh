#!/usr/bin/env bash
# Whether a configured service name is an account of this computer, as the program asks before it
# would make or delete that account: the platform probe runs the Windows realisation under Wine.
# The user Wine runs as is a local user account; a group, a well-known identity and a name nobody
# has are not. (Windows compares account names without regard to case; Wine only finds its user
# by the exact letters, so the name is asked as it stands.)
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup

probe="$(dirname "$PONTIRO_DIST_DIR")/test-tools/platform-probe.exe"
[ -f "$probe" ] || e2e_fail "no platform probe at $probe: build the tree first"
user=$(id -un)

out=$(wine_env_run "$E2E_WORK/probe.out" "$probe" local-account "$user" Administrators SYSTEM tnNetUser-nobody &&
  tr -d '\r' <"$E2E_WORK/probe.out") || e2e_fail "the probe failed: $(cat "$E2E_WORK/probe.out" "$E2E_WORK/probe.out.err")"
echo "$out" >"$E2E_ARTIFACTS/local-account.txt"
expected=$(printf '%s\n' "$user: yes" 'Administrators: no' 'SYSTEM: no' 'tnNetUser-nobody: no')
[ "$out" = "$expected" ] || e2e_fail "unexpected answers:"$'\n'"$(diff <(echo "$expected") <(echo "$out"))"
true
