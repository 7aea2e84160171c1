#!/usr/bin/env bash
# Start-up removes link addresses an earlier run left behind: every key of [SYSTEM] whose name
# contains NTEContext and whose value is not 0 goes to DeleteIP; the keys stay in the file.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup pontiro

printf '[SYSTEM]\r\nNTEContext0=0\r\nNTEContext1=5\r\nxNTEContext=7\r\n' >"$E2E_APP/Pontiro.ini"
journal=$E2E_APP/KvNetlib.journal

e2e_start_pontiro
e2e_wait_ready

e2e_step "DeleteIP for 5 and 7, not for 0"
has_both() { [ -f "$journal" ] && grep -q '^DeleteIP(5) = ' "$journal" && grep -q '^DeleteIP(7) = ' "$journal"; }
wine_env_wait_for 10 has_both || e2e_fail "journal lacks DeleteIP(5) or DeleteIP(7):"$'\n'"$(cat "$journal" 2>/dev/null)"
e2e_close_request 153
e2e_expect_exit "$E2E_PONTIRO_PID" 15
deletes=$(e2e_lines "$journal" | grep '^DeleteIP(' | sed 's/ = .*//')
[ "$deletes" = $'DeleteIP(5)\nDeleteIP(7)' ] || e2e_fail "DeleteIP calls:"$'\n'"$deletes"

e2e_step "the three keys stay"
ini=$(e2e_lines "$E2E_APP/Pontiro.ini")
for line in NTEContext0=0 NTEContext1=5 xNTEContext=7; do
  grep -qxF "$line" <<<"$ini" || e2e_fail "Pontiro.ini lost $line:"$'\n'"$ini"
done
