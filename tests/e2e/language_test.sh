#!/usr/bin/env bash
# KvMultiLang.dll, loaded by the driver under Wine: English by the user's language, Japanese
# (code page 932) when its setting forces it, unknown texts unchanged either way.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup

dll=$(e2e_winpath "$E2E_APP/KvMultiLang.dll")
connect_english=436F6E6E656374          # "Connect"
connect_japanese=90DA91B1               # "接続" in code page 932
unknown_hex=4E6F742061206B6E6F776E2074657874  # "Not a known text"

expect() { # expect OUTPUT LINE
  grep -qxF "$2" <<<"$1" || e2e_fail "expected the line \"$2\" in:"$'\n'"$1"
}

e2e_step "no setting: the user's language (English here)"
out=$(e2e_driver translate "$dll" Connect) || e2e_fail "driver failed: $out"
expect "$out" "language: English"
expect "$out" "path: null"
expect "$out" "text: $connect_english"
expect "$out" "second: $connect_english"

e2e_step "Japanese forced beside the library"
printf '[Language]\r\nName=Japanese\r\n' >"$E2E_APP/KvMultiLang.ini"
out=$(e2e_driver translate "$dll" Connect) || e2e_fail "driver failed: $out"
expect "$out" "language: Japanese"
expect "$out" "path: $(e2e_winpath "$E2E_APP/Lang/Japanese.lng")"
expect "$out" "text: $connect_japanese"
expect "$out" "second: $connect_english"
out=$(e2e_driver translate "$dll" "Not a known text") || e2e_fail "driver failed: $out"
expect "$out" "text: $unknown_hex"

e2e_step "English forced"
printf '[Language]\r\nName=english\r\n' >"$E2E_APP/KvMultiLang.ini"
out=$(e2e_driver translate "$dll" Connect) || e2e_fail "driver failed: $out"
expect "$out" "language: English"
expect "$out" "text: $connect_english"

e2e_step "Japanese forced but its data file missing: English"
printf '[Language]\r\nName=Japanese\r\n' >"$E2E_APP/KvMultiLang.ini"
rm "$E2E_APP/Lang/Japanese.lng"
out=$(e2e_driver translate "$dll" Connect) || e2e_fail "driver failed: $out"
expect "$out" "language: English"
expect "$out" "text: $connect_english"
