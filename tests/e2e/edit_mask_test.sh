#!/usr/bin/env bash
# Edit boxes on Windows: a box asked to mask is the system's password box (ES_PASSWORD), showing
# the system's own password character for what was typed, and the mask comes and goes with the
# portable control's setting, keeping that character; a box not asked shows its text as typed.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup

gallery="$(dirname "$PONTIRO_DIST_DIR")/test-tools/skin-gallery.exe"
[ -f "$gallery" ] || e2e_fail "no gallery at $gallery: build the tree first"
readonly PAGE="TfrmEditGallery|Pontiro edit gallery"

wine_env_start "$E2E_WORK/gallery.out" "$gallery" edits
e2e_driver wait-window "$PAGE" 20000 >/dev/null || e2e_fail "the edit page never answered"

# masks: the password character of each edit box, top to bottom.
masks() {
  local handle mask all=
  for handle in $(e2e_driver children "$PAGE" | grep 'class="Edit"' | sort -t, -k2 -n | cut -d' ' -f1); do
    mask=$(e2e_password_char "$handle") || e2e_fail "edit box $handle: style and password character disagree"
    all+="$mask "
  done
  echo "${all% }"
}

e2e_step "the plain box has no mask, the masked one shows the system's password character"
[ "$(e2e_driver children "$PAGE" | grep -c 'class="Edit"')" = 2 ] || e2e_fail "edit boxes: $(e2e_driver children "$PAGE")"
got=$(masks)
system_char=${got#0 }
[ "${got%% *}" = 0 ] && [ "$system_char" != 0 ] || e2e_fail "password characters $got, not 0 and the system's"
echo "the system's password character: $system_char"
sleep 0.5
wine_env_screenshot "$E2E_ARTIFACTS/masked.png"

e2e_step "the mask moves with the portable setting"
swap=$(e2e_driver children "$PAGE" | grep 'text="Swap"' | cut -d' ' -f1)
[ -n "$swap" ] || e2e_fail "no Swap button"
e2e_driver click "$swap" >/dev/null || e2e_fail "cannot click Swap"
got=$(masks)
[ "$got" = "$system_char 0" ] || e2e_fail "after the swap: $got, not $system_char 0"
sleep 0.5
wine_env_screenshot "$E2E_ARTIFACTS/swapped.png"
