#!/bin/bash
# High contrast on, then off, in a running installer, by its user's clicks:
# while it is on the skinned button, the link and the page look exactly as
# their stock twins and the stock page; when it is off the skins are back.
# Wine 8 cannot turn high contrast on (SPI_SETHIGHCONTRAST fails): the probe
# answers the plug-in's own question, tells every window and has them
# repainted, as the system does.
. "$(dirname "$0")/lib.sh" "$1" high_contrast
sprite="$E2E_OUT/sprite.bmp" background="$E2E_OUT/background.bmp"
convert -size 100x150 "xc:rgb(200,30,160)" "BMP3:$sprite"
convert -size 500x300 "xc:rgb(30,150,90)" "BMP3:$background"
exe=$(build_installer "$E2E_SRC/high_contrast_test.nsi" -DSPRITE="$(winepath_w "$sprite")" \
    -DBACKGROUND="$(winepath_w "$background")" -DPROBE_DIR="$E2E_BUILD/tests") || exit 1
start_program "$exe"
report="$E2E_OUT/report.txt"
if wait_window "^Pomerel contrast" 30 >/dev/null; then
    sleep 1
    wine "$E2E_BUILD/tests/window_report.exe" "Pomerel contrast" "$(winepath_w "$report")" >/dev/null 2>&1
fi
# "X Y W H" of the page's Nth control with this class and text (1: the skinned one).
rect() { awk -v cls="$1" -v text="$2" -v nth="$3" '$1 == 2 && $2 == cls {
        t = $9; for (i = 10; i <= NF; i++) t = t " " $i; if (t == text && ++n == nth) { print $4, $5, $6 - $4, $7 - $5; exit } }' \
    "$report" | tr -d '\r'; }
centre() { local x y w h; read -r x y w h <<<"$1"; echo "$((x + w / 2)) $((y + h / 2))"; }
skinned=$(rect Button Skinned 1) twin=$(rect Button Skinned 2)
link=$(rect Static "Visit the site" 1) twinText=$(rect Static "Visit the site" 2)
on=$(rect Button "Contrast on" 1) off=$(rect Button "Contrast off" 1)
read -r px py _ < <(awk '$1 == 1 && $2 == "#32770" { print $4 + 300, $5 + 150; exit }' "$report" | tr -d '\r')
check "the page's controls were found" test -n "$skinned" -a -n "$twin" -a -n "$link" -a -n "$on" -a -n "$off" -a -n "$px"

sprite_pixels() { count_pixels "$E2E_OUT/$1.png" "$skinned" 'r == 200 && g == 30 && b == 160'; }
page_pixels() { count_pixels "$E2E_OUT/$1.png" "$px $py 40 40" 'r == 30 && g == 150 && b == 90'; }
# Pixels that differ between two rectangles of the same size in one screenshot.
differing() {
    local x y w h x2 y2
    read -r x y w h <<<"$2"; read -r x2 y2 _ <<<"$3"
    convert "$E2E_OUT/$1.png" -crop "${w}x$h+$x+$y" +repage "$E2E_OUT/.a.png"
    convert "$E2E_OUT/$1.png" -crop "${w}x$h+$x2+$y2" +repage "$E2E_OUT/.b.png"
    compare -metric AE "$E2E_OUT/.a.png" "$E2E_OUT/.b.png" null: 2>&1 | cut -d' ' -f1
}
# shot_until NAME TEST: screenshots until TEST (a shell command on NAME) holds, up to 10 s.
shot_until() {
    local i
    for ((i = 0; i < 20; i++)); do
        screenshot "$1"
        eval "$2" && return 0
        sleep 0.5
    done
    return 1
}

screenshot skinned
check "skinned: the button shows its sprite" test "$(sprite_pixels skinned)" -gt 1500
check "skinned: it differs from its stock twin" test "$(differing skinned "$skinned" "$twin")" -gt 200
expect_eq "skinned: the page shows its background" 1600 "$(page_pixels skinned)"

click_at $(centre "$on")
shot_until stock '[ "$(sprite_pixels stock)" = 0 ]'
expect_eq "high contrast: no sprite on the button" 0 "$(sprite_pixels stock)"
expect_eq "high contrast: the button is its stock twin, pixel for pixel" 0 "$(differing stock "$skinned" "$twin")"
expect_eq "high contrast: the link is its stock twin" 0 "$(differing stock "$link" "$twinText")"
expect_eq "high contrast: no background on the page" 0 "$(page_pixels stock)"
face=$(sed -n 's/^btnface=//p' "$report" | tr -d '\r')
expect_eq "high contrast: the page in the stock face colour" "$face" "$(pixel $((px + 5)) $((py + 5)) "$E2E_OUT/stock.png")"

click_at $(centre "$off")
shot_until back '[ "$(sprite_pixels back)" -gt 1500 ]'
check "off again: the button shows its sprite" test "$(sprite_pixels back)" -gt 1500
expect_eq "off again: the page shows its background" 1600 "$(page_pixels back)"
check "off again: the link is painted by its skin again" test "$(differing back "$link" "$twinText")" -gt 20

read -r nx ny < <(awk '$1 == 1 && $2 == "Button" && $3 == 1 { print int(($4 + $6) / 2), int(($5 + $7) / 2) }' "$report" | tr -d '\r')
click_at "$nx" "$ny"
wait_program "$E2E_PID" 30; rc=$?
expect_eq "installer exit code" 0 "$rc"
finish
