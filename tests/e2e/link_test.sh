#!/bin/bash
# A static text on a custom page made a link: a real click runs the script
# function, and a link whose function changes the page ends its click cleanly.
. "$(dirname "$0")/lib.sh" "$1" link
exe=$(build_installer "$E2E_SRC/link_test.nsi") || exit 1
cd "$E2E_OUT"
start_program "$exe"
check "the page reports its links" wait_file "$E2E_OUT/rects.txt" 30
wait_window "^Pomerel link" 30 >/dev/null
shot_settled .settle 30
centre() { awk -F'[= ]' -v n="$1" '$1 == n { printf "%d %d", ($2 + $4) / 2, ($3 + $5) / 2 }' "$E2E_OUT/rects.txt" | tr -d '\r'; }
read -r lx ly <<<"$(centre link)"
read -r sx sy <<<"$(centre skip)"
xdotool mousemove 5 5
xdotool mousemove "$lx" "$ly"
xdotool mousedown 1
xdotool mouseup 1
check "a click ran the script function" wait_file "$E2E_OUT/clicked.txt" 10
expect_eq "it ran once" "link clicked" "$(tr -d '\r' <"$E2E_OUT/clicked.txt")"
# Still under the cursor after the click: the pressed colour 0xFF205783.
pressed_pixels() {
    screenshot clicked
    pressed=$(convert "$E2E_OUT/clicked.png" -crop "40x16+$((lx - 20))+$((ly - 8))" -depth 8 txt:- | grep -ci '#205783')
    [ "$pressed" -gt 5 ]
}
wait_until 30 pressed_pixels
check "the link shows its pressed colour ($pressed pixels)" test "$pressed" -gt 5
check "the installer is still on the page" test ! -e "$E2E_OUT/left.txt"
xdotool mousemove "$sx" "$sy"
xdotool mousedown 1
xdotool mouseup 1
wait_program "$E2E_PID" 30; rc=$?
expect_eq "the second link went on and the installer finished" 0 "$rc"
check "the page's leave callback ran" test -s "$E2E_OUT/left.txt"
check "nothing in the debug log" test ! -s "$E2E_OUT/dumpfile.txt"
finish
