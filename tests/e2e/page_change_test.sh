#!/bin/bash
# Controls whose page goes away under the user's mouse, clicked and dragged for
# real: a link and a skinned button whose OnClick leaves the page, and a
# skinned page that a timer leaves during a drag. The installer goes on to the
# end and exits with 0; a use of a freed object would crash it (Wine exits
# with 5 and a backtrace), at once against the test build whose freed memory
# faults.
. "$(dirname "$0")/lib.sh" "$1" page_change
back="$E2E_OUT/back.bmp"; sprite="$E2E_OUT/sprite.bmp"
convert -size 64x64 "xc:rgb(40,90,160)" -type TrueColor BMP3:"$back"
convert -size 90x30 "xc:rgb(200,0,0)" "xc:rgb(0,160,0)" "xc:rgb(0,0,180)" "xc:rgb(120,120,0)" \
    "xc:rgb(0,110,110)" -append -type TrueColor BMP3:"$sprite"
exe=$(build_installer "$E2E_SRC/page_change_test.nsi" -DBACK_IMAGE="$(winepath_w "$back")" \
    -DSPRITE="$(winepath_w "$sprite")") || exit 1
record="$E2E_OUT/record.txt"
# The centre of the window reported as NAME, once it is reported.
centre() {
    local i
    for ((i = 0; i < 100; i++)); do
        grep -q "^$1=" "$record" 2>/dev/null && break
        alive || break
        sleep 0.1
    done
    grep "^$1=" "$record" | tail -1 | cut -d= -f2 | tr -d '\r' | awk '{ printf "%d %d", ($1 + $3) / 2, ($2 + $4) / 2 }'
}
has() { grep -q "$1" "$record" 2>/dev/null; }
alive() { kill -0 "$E2E_PID" 2>/dev/null; }
wait_line() {
    local i
    for ((i = 0; i < $2 * 10; i++)); do has "$1" && return 0; alive || break; sleep 0.1; done
    has "$1"
}

cd "$E2E_OUT"
xdotool mousemove 0 0
start_program "$exe"
wait_window "^Pomerel pages" 30 >/dev/null
read -r x y <<<"$(centre link)"
shot_settled .settle 30
xdotool mousemove "$x" "$y" sleep 0.3 mousedown 1 sleep 0.3 mouseup 1
check "the link's OnClick ran" wait_line "link clicked" 10

read -r x y <<<"$(centre button)"
shot_settled .settle 30
xdotool mousemove "$x" "$y" sleep 0.3 mousedown 1 sleep 0.3 mouseup 1
check "the button's OnClick ran" wait_line "button clicked" 10

read -r x y <<<"$(centre page)"
expect_eq "the page's background" sucess "$(grep '^background=' "$record" | cut -d= -f2 | tr -d '\r')"
shot_settled .settle 30
# Held until the timer has left the page, moving now and then.
xdotool mousemove "$x" "$y" sleep 0.3 mousedown 1 sleep 0.2 mousemove $((x + 10)) $((y + 5))
for ((i = 0; i < 30; i++)); do
    has "timer left" && break
    alive || break
    xdotool mousemove $((x + 10 + i)) $((y + 5)); sleep 0.1
done
xdotool mousemove $((x + 40)) $((y + 20)) sleep 0.3 mouseup 1
check "the timer left the page during the drag" wait_line "timer left the page while dragging (installer window holds the mouse: yes)" 5

wait_program "$E2E_PID" 30; rc=$?
expect_eq "the installer went on to the end and exited cleanly" 0 "$rc"
check "the install page ran" has "installing"
check "nothing in the debug log" test ! -s "$E2E_OUT/dumpfile.txt"
[ "$rc" = 0 ] || tail -30 "$E2E_OUT/$(basename "$exe").log"
finish
