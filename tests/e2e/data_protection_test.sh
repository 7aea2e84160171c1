#!/usr/bin/env bash
# The own account's password is protected by the system's data protection with the program's
# entropy: the platform probe runs the Windows realisation of the Secrets port under Wine. A
# value an older version protected without the entropy is still read, and marked to be stored
# anew; a value protected now is read unmarked, never holds the clear text, and the system does
# not give it back to a caller that leaves the entropy out. Damaged bytes read back as nothing.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup

probe="$(dirname "$PONTIRO_DIST_DIR")/test-tools/platform-probe.exe"
[ -f "$probe" ] || e2e_fail "no platform probe at $probe: build the tree first"
secret='Dana-Probe-4711'

out=$(wine_env_run "$E2E_WORK/probe.out" "$probe" secrets "$secret" && tr -d '\r' <"$E2E_WORK/probe.out") ||
  e2e_fail "the probe failed: $(cat "$E2E_WORK/probe.out" "$E2E_WORK/probe.out.err")"
echo "$out" >"$E2E_ARTIFACTS/secrets.txt"
expected=$(printf '%s\n' \
  'protect: opaque' \
  "older: read: $secret renew: yes" \
  "now: read: $secret renew: no" \
  'damaged: read: none' \
  'now without the entropy: refused')
[ "$out" = "$expected" ] || e2e_fail "unexpected answers:"$'\n'"$(diff <(echo "$expected") <(echo "$out"))"
true
