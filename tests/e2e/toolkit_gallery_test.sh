#!/usr/bin/env bash
# The toolkit page of the skin gallery under Wine: the LED value display shows the segments of
# 12.34, the clock runs, check boxes and bricks show each of their looks, and dragging the
# scroll bar's indicator puts it at 0, the middle and the end. Positions are the page's own
# (tools/gallery/Gallery.cpp). A double click on the plain brick swaps the clock's colours.
source "$(dirname "$0")/e2e-lib.sh"
e2e_setup

gallery="$(dirname "$PONTIRO_DIST_DIR")/test-tools/skin-gallery.exe"
[ -f "$gallery" ] || e2e_fail "no gallery at $gallery: build the win$E2E_WORD_SIZE tree first"

e2e_step "start the toolkit page"
wine_env_start "$E2E_WORK/gallery.out" "$gallery" toolkit
gallery_pid=$WINE_ENV_PID
e2e_driver wait-window "TfrmToolkitGallery|Pontiro toolkit gallery" 20000 >/dev/null || e2e_fail "the page never answered"
line=$(e2e_driver list | grep 'class="TfrmToolkitGallery"') || e2e_fail "no page window"
IFS=, read -r x y w h <<<"$(e2e_rect "$line")"
[ "$w" = 540 ] && [ "$h" = 330 ] || e2e_fail "unexpected size: $line"
sleep 0.5
shot="$E2E_ARTIFACTS/page.png"
wine_env_screenshot "$shot"

pixel() { /usr/bin/convert "$shot" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:; }
# The pixels of a w x h box at client position (cx, cy), as one checksum.
box() { /usr/bin/convert "$shot" -crop "${3}x${4}+$((x + $1))+$((y + $2))" +repage -depth 8 rgb:- | md5sum | cut -c1-12; }
snap() {
  sleep 0.4
  shot="$E2E_ARTIFACTS/$1.png"
  wine_env_screenshot "$shot"
}

light="10,240,10"
dark="14,38,62"

e2e_step "the value display lights the segments of 12.34"
# Segment centres of a digit cell at twice the natural size, in the order a b c d e f g.
centres=("16 5" "29 13" "29 29" "16 37" "5 29" "5 13" "16 21")
declare -A lit=([1]="bc" [2]="abdeg" [3]="abcdg" [4]="bcfg")
cell=0
for pair in "0 1" "36 2" "84 3" "120 4"; do
  read -r left digit <<<"$pair"
  for s in 0 1 2 3 4 5 6; do
    read -r cx cy <<<"${centres[$s]}"
    name=$(printf "\\x$(printf %x $((97 + s)))")
    want=$dark
    [[ ${lit[$digit]} == *"$name"* ]] && want=$light
    got=$(pixel $((x + 300 + left + cx)) $((y + 64 + cy)))
    [ "$got" = "$want" ] || e2e_fail "digit $digit, segment $name shows $got, not $want"
  done
  cell=$((cell + 1))
done
got=$(pixel $((x + 300 + 72 + 6)) $((y + 64 + 46)))
[ "$got" = "$light" ] || e2e_fail "the decimal point shows $got"

e2e_step "the clock is lit"
clock_lit=$(/usr/bin/convert "$shot" -crop "240x54+$((x + 44))+$((y + 64))" +repage -fill black +opaque "rgb($light)" -fill white -opaque "rgb($light)" -format '%[fx:int(mean*w*h+0.5)]' info:)
[ "$clock_lit" -gt 100 ] || e2e_fail "only $clock_lit lit pixels in the clock"

e2e_step "check boxes: three groups, enabled and disabled, all different"
declare -A seen=()
for i in 0 1 2 3 4 5; do
  sum=$(box $((44 + 40 * i)) 190 16 16)
  [ -z "${seen[$sum]:-}" ] || e2e_fail "check boxes ${seen[$sum]} and $i look the same"
  seen[$sum]=$i
done
grayed_raised=$(box 124 190 16 16)
unchecked_raised=$(box 44 190 16 16)

e2e_step "a check box under the pointer, pressed, and clicked from unchecked to grayed"
xdotool mousemove $((x + 52)) $((y + 198))
snap box-hover
[ "$(box 44 190 16 16)" != "$unchecked_raised" ] || e2e_fail "the check box looks the same under the pointer"
hover=$(box 44 190 16 16)
xdotool mousedown 1
snap box-pressed
[ "$(box 44 190 16 16)" != "$hover" ] || e2e_fail "the check box looks the same pressed"
xdotool mouseup 1
# A pause as a person makes: a press on another control within the double-click time while
# this one still holds the capture would go to this one.
snap box-up
# A click on the checked box unchecks it and takes the focus from the first, which then shows
# the grayed raised look, while the second shows the unchecked focused one (the hover look).
xdotool mousemove $((x + 92)) $((y + 198)) click 1
xdotool mousemove $((x + 200)) $((y + 300))
snap box-clicked
[ "$(box 44 190 16 16)" = "$grayed_raised" ] || e2e_fail "the first clicked check box does not look grayed"
[ "$(box 84 190 16 16)" = "$hover" ] || e2e_fail "the second clicked check box does not look unchecked and focused"

e2e_step "bricks: normal, hover, disabled"
normal=$(box 44 240 120 28)
[ "$normal" != "$(box 316 240 120 28)" ] || e2e_fail "the disabled brick looks normal"
xdotool mousemove $((x + 100)) $((y + 254))
snap brick-hover
[ "$(box 44 240 120 28)" != "$normal" ] || e2e_fail "the brick looks the same under the pointer"

e2e_step "a double click on the plain brick swaps the clock's colours"
# The clock's first decimal point, always lit: at natural (36 + 3, 23), twice that on the page.
point=$(pixel $((x + 44 + 78)) $((y + 64 + 46)))
[ "$point" = "$light" ] || e2e_fail "the clock's point shows $point before the double click"
xdotool click --repeat 2 --delay 80 1
snap brick-double-click
point=$(pixel $((x + 44 + 78)) $((y + 64 + 46)))
[ "$point" = "$dark" ] || e2e_fail "the clock's point shows $point after the double click"

e2e_step "the scroll bar's indicator at 0, in the middle and at the end"
panel=$(pixel $((x + 300 + 150)) $((y + 140 + 1)))
# indicator_in NAME POSITION: a fresh screenshot NAME shows the indicator at POSITION. A busy
# machine may repaint after the first look, so callers wait for it.
indicator_in() {
  local p=$2 at beside
  snap "$1"
  at=$(pixel $((x + 300 + 10 + p)) $((y + 140 + 1)))
  beside=$(pixel $((x + 300 + 10 + p + 8)) $((y + 140 + 1)))
  [ "$at" != "$panel" ] && [ "$beside" = "$panel" ] && return 0
  echo "no indicator at position $p ($at there, $beside beside it)" >"$E2E_WORK/indicator.why"
  return 1
}
indicator_at() { # NAME POSITION
  wine_env_wait_for 5 indicator_in "$1" "$2" || e2e_fail "$(cat "$E2E_WORK/indicator.why")"
}
# drag_to NAME X1 X2 Y2 POSITION: the pointer moves on to X1, then to (X2, Y2) (client
# coordinates); the indicator must then be at POSITION.
drag_to() {
  xdotool mousemove $((x + $2)) $((y + 150))
  sleep 0.2
  xdotool mousemove $((x + $3)) $((y + $4))
  indicator_at "$1" "$5"
}
indicator_at bar-start-before 0
# The press must find the pointer on the indicator: a busy machine may take the move late.
xdotool mousemove $((x + 310)) $((y + 150))
sleep 0.5
xdotool mousedown 1
sleep 0.3
drag_to bar-middle 355 400 150 90
drag_to bar-end 510 700 200 180
drag_to bar-start 300 10 150 0
xdotool mouseup 1
# The bar keeps the capture for hover tracking after a drag that ended outside it; passing the
# pointer over it and out again lets it go.
xdotool mousemove $((x + 400)) $((y + 150))
sleep 0.3
xdotool mousemove $((x + 200)) $((y + 300))
sleep 0.3

e2e_step "the close box ends the page"
xdotool mousemove $((x + w - 28)) $((y + 8)) click 1
e2e_expect_exit "$gallery_pid" 15
