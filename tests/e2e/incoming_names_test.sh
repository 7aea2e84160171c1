#!/usr/bin/env bash
# Whoever writes into the shared incoming folder chooses the names that the rights pass hands to
# the network library: a Japanese folder, a "€" file and a folder named with full-width
# backslashes (which a best-fit ANSI conversion would turn into "..\..\x") are each granted by
# their real name, once, and nothing outside the folder is.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup pontiro
# Wine reads Unix file names in the locale's charset: UTF-8 keeps them whole.
e2e_use_locale C.UTF-8 "ansi=1252 oem=437"

printf 'adapter 0 media on\n' >"$E2E_APP/KvNetlib.lab"

e2e_start_sharing_publicly "$E2E_LOCK"
incoming=$(e2e_lines "$E2E_JOURNAL" | sed -n 's/^ShareFolder("tnSharedFolder\$", "\(.*\)") = 0$/\1/p' | tail -n 1)
[ -n "$incoming" ] || e2e_fail "the folder was not shared:"$'\n'"$(e2e_lines "$E2E_JOURNAL")"
before=$(e2e_granted | wc -l)

e2e_step "One folder moved in at once, holding the hostile names"
mkdir -p "$E2E_WORK/drop/資料" "$E2E_WORK/drop/..＼..＼x"
echo memo >"$E2E_WORK/drop/資料/memo.txt"
echo euro >"$E2E_WORK/drop/€uro.txt"
mv "$E2E_WORK/drop" "$E2E_APP/PontiroIncoming/drop"
# The pass walks the whole folder, the lock file too.
expected=$(for name in 'drop' 'drop\..＼..＼x' 'drop\€uro.txt' 'drop\資料' 'drop\資料\memo.txt' 'lock.ini'; do
  printf '%s\\%s\n' "$incoming" "$name"
done | sort)
wine_env_wait_for 20 bash -c "[ \$(grep -c '資料.memo.txt' '$E2E_JOURNAL') -ge 1 ]" ||
  e2e_fail "no pass over the new entries:"$'\n'"$(e2e_lines "$E2E_JOURNAL" | tail -n 8)"
sleep 2  # a second pass, had one started, would show here
granted=$(e2e_granted | tail -n +"$((before + 1))")
[ "$(sort <<<"$granted")" = "$expected" ] ||
  e2e_fail "granted, by name, once each:"$'\n'"$granted"$'\n'"expected:"$'\n'"$expected"
outside=$(e2e_granted | grep -vF "$incoming" || true)
[ -z "$outside" ] || e2e_fail "granted outside the incoming folder:"$'\n'"$outside"

e2e_step "Exit"
e2e_close_request 153
e2e_expect_exit "$E2E_PONTIRO_PID" 15
true
