#!/usr/bin/env bash
# The skin gallery under Wine: a borderless dialog cut at its key-coloured corners, dressed in
# the skin's frame and buttons, whose buttons show their raised, focused, pressed and disabled
# looks; a click on the close box ends it, and the message box it then shows stays up although
# the quit is already under way.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup

gallery="$(dirname "$PONTIRO_DIST_DIR")/test-tools/skin-gallery.exe"
[ -f "$gallery" ] || e2e_fail "no gallery at $gallery: build the win32 tree first"

e2e_step "start the gallery"
wine_env_start "$E2E_WORK/gallery.out" "$gallery" -farewell
gallery_pid=$WINE_ENV_PID
e2e_driver wait-window "TfrmSkinGallery|Pontiro skin gallery" 20000 >/dev/null || e2e_fail "the gallery never answered"
line=$(e2e_driver list | grep 'class="TfrmSkinGallery"') || e2e_fail "no gallery window"
IFS=, read -r x y w h <<<"$(e2e_rect "$line")"
[ "$w" = 420 ] && [ "$h" = 210 ] || e2e_fail "unexpected size: $line"
sleep 0.5
shot="$E2E_ARTIFACTS/gallery.png"
wine_env_screenshot "$shot"
/usr/bin/convert "$shot" -crop "$((w + 20))x$((h + 20))+$((x - 10))+$((y - 10))" +repage "$E2E_ARTIFACTS/dialog.png"

pixel() { /usr/bin/convert "$shot" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:; }

e2e_step "the window is cut at the key-coloured corner pixels"
outside=$(pixel $((x - 3)) $((y - 3)))
for corner in "$x $y" "$((x + w - 1)) $y" "$x $((y + h - 1))" "$((x + w - 1)) $((y + h - 1))"; do
  # shellcheck disable=SC2086
  got=$(pixel $corner)
  [ "$got" = "$outside" ] || e2e_fail "corner ($corner) shows $got, not the screen behind the window ($outside)"
done
keys=$(/usr/bin/convert "$E2E_ARTIFACTS/dialog.png" -fill black +opaque 'rgb(255,126,241)' -fill white -opaque 'rgb(255,126,241)' -format '%[fx:int(mean*w*h+0.5)]' info:)
[ "$keys" = 0 ] || e2e_fail "$keys key-coloured pixels are on the screen"

e2e_step "the frame, the panel and the buttons are drawn"
title=$(pixel $((x + 200)) $((y + 20)))
panel=$(pixel $((x + 200)) $((y + 60)))
[ "$title" != "$outside" ] && [ "$title" != "$panel" ] || e2e_fail "title $title, panel $panel, screen $outside"
e2e_shows_picture "$shot" "$((x + w - 50)),$y,43,18" || e2e_fail "the close box is blank"
e2e_shows_picture "$shot" "$((x + w - 152)),$((y + h - 53)),108,23" || e2e_fail "the Cancel button is blank"
button_edge=$(pixel $((x + w - 152)) $((y + h - 53)))
[ "$button_edge" = "234,234,234" ] || e2e_fail "the Cancel button's corner shows $button_edge"

e2e_step "the pointer over a button shows its focused look"
raised=$(pixel $((x + w - 150)) $((y + h - 45)))
xdotool mousemove $((x + w - 100)) $((y + h - 42))
sleep 0.5
wine_env_screenshot "$shot"
hot=$(pixel $((x + w - 150)) $((y + h - 45)))
[ "$hot" != "$raised" ] || e2e_fail "the Cancel button looks the same under the pointer ($hot)"

# shown X Y: the colour at that point once the screen has settled.
shown() {
  sleep 0.5
  wine_env_screenshot "$shot"
  pixel "$1" "$2"
}
open_at=("$((x + 152))" "$((y + 165))")
cancel_at=("$((x + w - 150))" "$((y + h - 45))")
e2e_step "a press shows the pressed look; \"Open\" disables \"Cancel\", which shows its disabled look"
open_raised=$(pixel "${open_at[@]}")
xdotool mousemove $((x + 204)) $((y + 168))
sleep 0.3
xdotool mousedown 1
pressed=$(shown "${open_at[@]}")
[ "$pressed" != "$open_raised" ] || e2e_fail "the Open button looks the same pressed ($pressed)"
xdotool mouseup 1
disabled=$(shown "${cancel_at[@]}")
[ "$disabled" != "$raised" ] && [ "$disabled" != "$hot" ] || e2e_fail "the disabled Cancel button shows $disabled"
[ "$(pixel "${open_at[@]}")" != "$pressed" ] || e2e_fail "the Open button still looks pressed after the release"
xdotool mousemove $((x + w - 100)) $((y + h - 42))
[ "$(shown "${cancel_at[@]}")" = "$disabled" ] || e2e_fail "the disabled Cancel button reacts to the pointer"

e2e_step "after the release the other buttons still take clicks: \"Open\" enables \"Cancel\" again"
xdotool mousemove $((x + 204)) $((y + 168)) click 1
sleep 0.3
xdotool mousemove $((x + 200)) $((y + 120))
enabled=$(shown "${cancel_at[@]}")
[ "$enabled" = "$raised" ] || e2e_fail "the enabled Cancel button shows $enabled, not $raised"

e2e_step "dragging the title bar moves the dialog"
xdotool mousemove $((x + 200)) $((y + 20)) mousedown 1
sleep 0.3
xdotool mousemove $((x + 230)) $((y + 50))
sleep 0.3
xdotool mousemove $((x + 260)) $((y + 80))
sleep 0.3
xdotool mouseup 1
sleep 0.5
moved=$(e2e_rect "$(e2e_driver list | grep 'class="TfrmSkinGallery"')")
IFS=, read -r x2 y2 _ _ <<<"$moved"
[ "$x2" = $((x + 60)) ] && [ "$y2" = $((y + 60)) ] || e2e_fail "the dialog is at $x2,$y2 after a drag from $x,$y by 60,60"
x=$x2 y=$y2
wine_env_screenshot "$E2E_ARTIFACTS/moved.png"

e2e_step "the close box ends the gallery; its message box at the end stays up until answered"
xdotool mousemove $((x + w - 28)) $((y + 8)) click 1
e2e_driver wait-window "#32770|Skin gallery" 10000 >/dev/null || e2e_fail "the message box at the end never showed"
wine_env_gone "$gallery_pid" && e2e_fail "the gallery ended with its message box"
e2e_driver post "#32770|Skin gallery" 0x0111 1 0 >/dev/null || e2e_fail "cannot answer the message box"
e2e_expect_exit "$gallery_pid" 15
