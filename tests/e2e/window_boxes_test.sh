#!/bin/bash
# A custom window's own image minimise and close boxes, clicked with the real
# mouse on the main window, on an nsDialogs page and on the install page: each
# runs its function (Pomerel::OnBtnClick), minimise minimises, close ends the
# installer from every page.
. "$(dirname "$0")/lib.sh" "$1" window_boxes
back="$E2E_OUT/back.bmp"; minimise="$E2E_OUT/minimise.bmp"; close="$E2E_OUT/close.bmp"
convert -size 64x64 "xc:rgb(30,40,60)" -type TrueColor BMP3:"$back"
sprite() {  # five frames of 18 x 16
    convert -size 18x16 "xc:$2" "xc:$3" "xc:$4" "xc:rgb(90,90,90)" "xc:$2" -append -type TrueColor BMP3:"$1"
}
sprite "$minimise" "rgb(45,106,157)" "rgb(80,150,210)" "rgb(20,60,100)"
sprite "$close" "rgb(170,30,30)" "rgb(230,60,60)" "rgb(110,10,10)"
exe=$(build_installer "$E2E_SRC/window_boxes_test.nsi" -DBACK_IMAGE="$(winepath_w "$back")" \
    -DMINIMISE="$(winepath_w "$minimise")" -DCLOSE="$(winepath_w "$close")") || exit 1
# Clicks the centre of the window the installer reported as NAME.
click_box() {
    wait_line "^$1=" 20 || return 1
    local x y
    read -r x y <<<"$(grep "^$1=" "$record" | tail -1 | cut -d= -f2 | tr -d '\r' |
        awk '{ printf "%d %d", ($1 + $3) / 2, ($2 + $4) / 2 }')"
    xdotool mousemove "$x" "$y" sleep 0.3 mousedown 1 sleep 0.2 mouseup 1
    sleep 0.2
    xdotool mousemove 0 0
}

cd "$E2E_OUT"
xdotool mousemove 0 0
# One run a close box: PAGE is where it is clicked, BOX the one that closes.
run() {
    local page="$1" box="$2"
    rm -f "$record"
    start_program "$exe"
    wait_window "^Pomerel boxes" 30 >/dev/null
    wait_line "^welcome-close=" 20
    sleep 0.5
    if [ "$page" = install ]; then
        click_box next
        check "$box box run: the install page shows" wait_line "^install-close=" 20
        wait_line "installing" 10
    fi
    click_box main-minimise
    check "$page: the main window's minimise box minimises" wait_line "main minimise on $page: iconic 1" 10
    click_box "$page-minimise"
    check "$page: the page's minimise box minimises" wait_line "page minimise on $page: iconic 1" 10
    click_box "$( [ "$box" = main ] && echo main-close || echo "$page-close")"
    check "$page: the $box close box ran its function" wait_line "$box close on $page" 10
    wait_program "$E2E_PID" 30; local rc=$?
    check "$page: the $box close box ended the installer" test "$rc" != 124 -a "$rc" != 5
    [ "$page" = install ] && check "$page: the section saw it" has "install closed"
    check "$page: each click ran its function once" test "$(grep -c " on $page" "$record")" = 3
    check "$page: nothing in the debug log" test ! -s "$E2E_OUT/dumpfile.txt"
    if grep -q "Unhandled\|page fault" "$E2E_OUT/$(basename "$exe").log"; then
        echo "FAIL - $page/$box: the installer crashed"; E2E_FAILS=$((E2E_FAILS + 1))
        tail -20 "$E2E_OUT/$(basename "$exe").log"
    fi
}
run welcome page
run welcome main
run install page
run install main
finish
