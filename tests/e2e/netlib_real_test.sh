#!/usr/bin/env bash
# The real KvNetlib.dll that dist/ ships, under Wine: every entry point refuses bad arguments
# (null pointers, texts without a terminator in reach, numbers out of range) without a crash; every
# entry point is then called for real, from one thread and from several at once. Wine carries out
# some calls and only stubs others; which ones is recorded in the artefacts (netlib-wine.txt) and
# in the output. The lab build beside it says it is the lab build.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup
: "${E2E_NETLIB_PROBE:?}"
[ -f "$E2E_NETLIB_PROBE" ] || e2e_fail "no probe at $E2E_NETLIB_PROBE: build the win$E2E_WORD_SIZE tree first"

mkdir real scratch
cp "$PONTIRO_DIST_DIR/KvNetlib.dll" real/

e2e_step "the real library: refused arguments, real calls, several threads"
code=0
wine_env_run probe.out "$E2E_NETLIB_PROBE" "$(e2e_winpath "$E2E_WORK/real/KvNetlib.dll")" \
  "$(e2e_winpath "$E2E_WORK/scratch")" || code=$?
tr -d '\r' <probe.out >probe.txt
cp probe.txt "$E2E_ARTIFACTS/netlib-wine.txt"
cat probe.txt
grep -q '^done$' probe.txt || e2e_fail "the probe did not get to its end (exit code $code)"
! grep '^NOT-REFUSED' probe.txt || e2e_fail "bad arguments were not refused"
[ "$code" = 0 ] || e2e_fail "the probe ended with $code"
grep -qx 'library KORVAT Pontiro network helper library (Windows API)' probe.txt ||
  e2e_fail "dist/KvNetlib.dll does not say it is the real build"
[ "$(grep -c '^refused ' probe.txt)" -ge 40 ] || e2e_fail "fewer refusals than cases"

e2e_step "what Wine carries out"
# Wine keeps local accounts and file rights for real, finds its own adapters and names the
# local host; these must work. A missing file is the system's "not found".
# AddUser restricts the account it made by its SID: where the system cannot look up an account
# it just made (Wine), AddUser refuses with 1332 and deletes it again; the calls it makes are
# checked on the host (NetworkOnlyAccountsTest).
accounts=('AddUser = 0' 'DelUser = 0' 'AddUser\(hidden from the logon screen\) = 0' 'DelUser\(hiding removed\) = -1')
if grep -q '^stub LookupAccountName does not find an account that NetUserAdd made' probe.txt; then
  grep -Eq '^call AddUser = 1332 failed$' probe.txt || e2e_fail "AddUser kept an account it could not restrict"
  accounts=()
fi
for call in 'GetConnectedNicCount = [0-9]+' "${accounts[@]}" 'AddAccessRight\(folder\) = 0' \
            'AddAccessRight\(file\) = 0' 'RemoveAccessRight\(folder\) = 0' 'GetCompuerNameFromIPAddr = name' \
            'SetNetworkAwareness = 0'; do
  grep -Eq "^call $call works$" probe.txt || e2e_fail "expected: call $call works"
done
# The denied logons show where the security policy can be read back; Wine's may only be a stub.
[ ${#accounts[@]} = 0 ] || grep -Eq '^(call AddUser\(denied logons\) = [0-9]+ works|stub AddUser\(denied-logons\) )' probe.txt ||
  e2e_fail "the account made by AddUser is not denied the local logons"
grep -qx 'missing AddAccessRight(no such file) = 2' probe.txt || e2e_fail "a missing file is not reported as not found"
count=$(sed -n 's/^call GetConnectedNicCount = \([0-9]*\) works$/\1/p' probe.txt)
connected=$(grep -c '^adapter [0-9] status 1$' probe.txt || true)
[ "$count" = "$connected" ] || e2e_fail "GetConnectedNicCount says $count, GetNicStatus finds $connected with media"

stubs=$(sed -n -e 's/^call \([^ ]*\) = .* unsupported$/\1/p' -e 's/^stub \([^ ]*\) .*/\1 (answers success without effect)/p' probe.txt |
  tr '\n' ' ')
failed=$(sed -n 's/^call \([^ ]*\) = \(.*\) failed$/\1 (\2)/p' probe.txt | tr '\n' ' ')
echo "Wine only stubs: ${stubs:-nothing}"
echo "Wine refuses here (no network, no peer): ${failed:-nothing}"

e2e_step "the lab build says what it is"
wine_env_run lab.out "$E2E_NETLIB_PROBE" describe "$(e2e_winpath "$E2E_APP/KvNetlib.dll")" || e2e_fail "cannot load the lab build"
tr -d '\r' <lab.out | grep -q '^library KORVAT Pontiro network helper library (lab network' ||
  e2e_fail "the lab KvNetlib.dll does not say it is the lab build: $(cat lab.out)"
