#!/usr/bin/env bash
# Japanese captions (the account dialog's, the login dialog's, the search window's, the peer
# list's) are drawn in "Arial", height -12, of the Shift-JIS set, and many carry ASCII ("ID",
# "OK", the colons, a peer's name in the login dialog's title). Outside a Japanese locale, Wine's
# font mapper answers that record with a face that has no Latin letters, and the ASCII came out
# as empty boxes. Every translated text, and such a title, measured against the glyphs of the
# font the program makes for the record: none is missing. The pictures of the windows are kept
# by account_dialog_test.sh and peer_windows_japanese_test.sh.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup

probe="$(dirname "$PONTIRO_DIST_DIR")/test-tools/platform-probe.exe"
[ -f "$probe" ] || e2e_fail "no platform probe at $probe: build the tree first"
captions="$E2E_WORK/captions.txt"
{
  # The translations: the second column of every line that is not a comment.
  awk -F'\t' 'NF == 2 && $1 !~ /^#/ { print $2 }' "$PONTIRO_SOURCE_DIR/libs/multilang/lang/Japanese.utf8.lng"
  echo "SECURE-PC need logon."
} >"$captions"
[ "$(wc -l <"$captions")" -gt 30 ] || e2e_fail "too few translations: $(wc -l <"$captions")"
cp "$captions" "$E2E_ARTIFACTS/"

wine_env_run "$E2E_WORK/glyphs.out" "$probe" font-glyphs Arial 128 -12 "$(e2e_winpath "$captions")" ||
  e2e_fail "the probe failed: $(cat "$E2E_WORK/glyphs.out.err")"
tr -d '\r' <"$E2E_WORK/glyphs.out" >"$E2E_ARTIFACTS/glyphs.txt"
echo "face: $(cut -f1 "$E2E_ARTIFACTS/glyphs.txt" | sort -u)"
[ "$(wc -l <"$E2E_ARTIFACTS/glyphs.txt")" = "$(wc -l <"$captions")" ] || e2e_fail "not every caption was measured"
missing=$(paste "$E2E_ARTIFACTS/glyphs.txt" "$captions" | awk -F'\t' '$2 != "none"')
[ -z "$missing" ] || e2e_fail "characters without a glyph (face, characters, caption):"$'\n'"$missing"
