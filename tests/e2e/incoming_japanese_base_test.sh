#!/usr/bin/env bash
# Under the Japanese code page, an incoming folder whose base has a Japanese name (C:\共有, kept
# in the ANSI configuration file in code page 932) is shared, granted and watched under its real
# name: the folder is made there, its share and rights name it, and a file copied in is granted.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup pontiro
e2e_use_locale ja_JP.UTF-8 "ansi=932 oem=932"

printf 'adapter 0 media on\n' >"$E2E_APP/KvNetlib.lab"
mkdir -p "$WINEPREFIX/drive_c/共有"
printf '[SYSTEM]\r\nIncomingFolder=C:\\\x8b\xa4\x97\x4c\r\n' >"$E2E_APP/Pontiro.ini"

e2e_start_sharing_publicly "$WINEPREFIX/drive_c/共有/PontiroIncoming/lock.ini"
folder='C:\共有\PontiroIncoming'
e2e_lines "$E2E_JOURNAL" | grep -qxF "ShareFolder(\"tnSharedFolder\$\", \"$folder\") = 0" ||
  e2e_fail "not shared by its real name:"$'\n'"$(e2e_lines "$E2E_JOURNAL")"
e2e_lines "$E2E_JOURNAL" | grep -qxF "AddAccessRight(\"$folder\", \"tnNetUser\", 1) = 0" ||
  e2e_fail "no right by its real name"

e2e_step "a file copied in is granted under the real name"
echo hello >"$WINEPREFIX/drive_c/共有/PontiroIncoming/届いた.txt"
wine_env_wait_for 20 bash -c "grep -qF 'AddAccessRight(\"$folder\\届いた.txt\", \"tnNetUser\", 1)' '$E2E_JOURNAL'" ||
  e2e_fail "no pass for the new file:"$'\n'"$(e2e_lines "$E2E_JOURNAL" | tail -n 5)"

e2e_step "Exit: the share goes"
e2e_close_request 153
e2e_expect_exit "$E2E_PONTIRO_PID" 15
e2e_lines "$E2E_JOURNAL" | grep -qF "RemoveAccessRight(\"$folder\", \"tnNetUser\", 1)" || e2e_fail "the right stays at exit"
true
