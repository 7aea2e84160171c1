#!/usr/bin/env bash
# The account dialog as the user sees it, in English and in Japanese: its size, the system's own
# radio buttons and edit boxes inside the skinned frame, the password box masked, translated
# captions; a screenshot of each is kept as an artefact. Closing it cancels: nothing is shared.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup pontiro

printf 'adapter 0 media on\n' >"$E2E_APP/KvNetlib.lab"

for language in English Japanese; do
  e2e_step "$language"
  printf '[Language]\r\nName=%s\r\n' "$language" >"$E2E_APP/KvMultiLang.ini"
  e2e_start_pontiro
  e2e_wait_ready
  e2e_wait_tray_icons 1 10
  e2e_toggle_incoming
  e2e_wait_visible TfrmUseAccount 10 || e2e_fail "no account dialog"
  line=$(e2e_driver list | grep 'visible=1 class="TfrmUseAccount"') || e2e_fail "the dialog is not visible"
  IFS=, read -r x y w h <<<"$(e2e_rect "$line")"
  [ "$w" = 429 ] && [ "$h" = 314 ] || e2e_fail "unexpected size: $line"
  children=$(e2e_driver children "TfrmUseAccount|")
  echo "$children"
  [ "$(grep -c 'class="Button"' <<<"$children")" = 2 ] || e2e_fail "not two radio buttons"
  [ "$(grep -c 'class="Edit"' <<<"$children")" = 2 ] || e2e_fail "not two edit boxes"
  edits=$(grep 'class="Edit"' <<<"$children" | sort -t, -k2 -n | cut -d' ' -f1)
  user_box=$(head -1 <<<"$edits")
  pass_box=$(tail -1 <<<"$edits")
  e2e_driver set-text "$user_box" alice >/dev/null || e2e_fail "cannot fill the user name box"
  e2e_driver set-text "$pass_box" 'Secret-9' >/dev/null || e2e_fail "cannot fill the password box"
  mask=$(e2e_password_char "$pass_box") || e2e_fail "the password box's style and character disagree"
  [ "$mask" != 0 ] || e2e_fail "the password box shows what is typed"
  [ "$(e2e_password_char "$user_box")" = 0 ] || e2e_fail "the user name box is masked"
  [ "$(e2e_driver text "$pass_box")" = Secret-9 ] || e2e_fail "the password box holds $(e2e_driver text "$pass_box")"
  if [ "$language" = English ]; then
    grep -q 'text="Use public account."' <<<"$children" || e2e_fail "English caption missing"
  else
    grep -q 'text="Use public account."' <<<"$children" && e2e_fail "the caption was not translated"
  fi
  sleep 0.5
  shot="$E2E_ARTIFACTS/screen-$language.png"
  wine_env_screenshot "$shot"
  /usr/bin/convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage "$E2E_ARTIFACTS/account-dialog-$language.png"
  e2e_shows_picture "$shot" "$x,$y,$w,$h" || e2e_fail "the dialog shows one flat colour"

  e2e_driver post "TfrmUseAccount|" 0x0010 0 0 >/dev/null
  e2e_driver wait-gone "TfrmUseAccount|" 5000 >/dev/null || true
  sleep 0.5
  e2e_close_request 153
  e2e_expect_exit "$E2E_PONTIRO_PID" 15
  e2e_lines "$E2E_APP/KvNetlib.journal" | grep -q '^ShareFolder(' && e2e_fail "a cancelled dialog shared the folder"
done
true
