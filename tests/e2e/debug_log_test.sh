#!/usr/bin/env bash
# "-DEBUG" anywhere in any argument, in any letter case, makes the program write debug.log
# beside it, one "yy/mm/dd hh:nn:ss: message" line per entry; otherwise there is no such file.
# To have a line to look at, the copy's KvNetlib.dll lacks DeleteIP and the configuration file
# names a stale context: start-up calls the absent entry point, and the log names it. The log also
# says which build of KvNetlib.dll runs (the lab one, read from its version record).
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup pontiro

# The export-name table is sorted; DeleteIX keeps it sorted between DelUser and GetCompuer...
perl -0777 -pi -e '$n = s/DelUser\0DeleteIP\0Get/DelUser\0DeleteIX\0Get/g;
  die "export name DeleteIP found $n times\n" unless $n == 1' "$E2E_APP/KvNetlib.dll"
printf '[SYSTEM]\r\nNTEContext0=5\r\n' >"$E2E_APP/Pontiro.ini"
log=$E2E_APP/debug.log

run() { # run ARGS...: one start and close
  rm -f "$log"
  e2e_start_pontiro "$@"
  e2e_wait_ready
  e2e_close_request 153
  e2e_expect_exit "$E2E_PONTIRO_PID" 15
}

for argument in -DEBUG -debug /x-DeBuGy; do
  e2e_step "with $argument"
  run "$argument"
  [ -f "$log" ] || e2e_fail "no debug.log with $argument"
  lines=$(e2e_lines "$log")
  [ -n "$lines" ] || e2e_fail "debug.log is empty with $argument"
  bad=$(grep -vE '^[0-9]{2}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}: ' <<<"$lines" || true)
  [ -z "$bad" ] || e2e_fail "lines not in the form \"yy/mm/dd hh:nn:ss: message\":"$'\n'"$bad"
  grep -q 'DeleteIP' <<<"$lines" || e2e_fail "the log does not name the absent DeleteIP:"$'\n'"$lines"
  grep -q ': KvNetlib.dll: KORVAT Pontiro network helper library (lab network' <<<"$lines" ||
    e2e_fail "the log does not say that the lab build of KvNetlib.dll runs:"$'\n'"$lines"
  cp "$log" "$E2E_ARTIFACTS/debug-$E2E_RUNS.log"
done

for argument in DEBUG -DEBU ""; do
  e2e_step "with \"$argument\": no log"
  if [ -n "$argument" ]; then run "$argument"; else run; fi
  [ ! -f "$log" ] || e2e_fail "debug.log written with \"$argument\":"$'\n'"$(cat "$log")"
done

e2e_step "no argument, but the program's own path contains -Debug"
mv "$E2E_APP" "$E2E_WORK/x-Debug"
E2E_APP=$E2E_WORK/x-Debug
log=$E2E_APP/debug.log
run
[ -f "$log" ] || e2e_fail "no debug.log when the path holds -Debug"
