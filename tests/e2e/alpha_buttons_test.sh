#!/bin/bash
# Back, Next and Cancel skinned from frames at half alpha on a painted window:
# on the second page (Back enabled, Next renamed "Install") each shows the
# window's art blended through its frame, not the stock face NSIS's new
# caption painted, and the same after the mouse went over it five times.
. "$(dirname "$0")/lib.sh" "$1" alpha_buttons
back="$E2E_OUT/back.bmp"; sprite="$E2E_OUT/sprite.png"
convert -size 64x64 "xc:rgb(30,40,60)" -type TrueColor BMP3:"$back"
convert -size 75x23 "xc:rgba(200,40,40,0.5)" "xc:rgba(40,200,40,0.5)" "xc:rgba(40,40,200,0.5)" \
    "xc:rgba(120,120,120,0.5)" "xc:rgba(200,200,40,0.5)" -append "PNG32:$sprite"
exe=$(build_installer "$E2E_SRC/alpha_buttons_test.nsi" -DBACK_IMAGE="$(winepath_w "$back")" \
    -DSPRITE="$(winepath_w "$sprite")") || exit 1

# near R,G,B WANTED: within 4 in every channel.
near() {
    awk -F, -v w="$2" 'BEGIN { split(w, e, ",") } {
        for (i = 1; i <= 3; i++) { d = $i - e[i]; if (d < -4 || d > 4) exit 1 } }' <<<"$1"
}
# The top left inside corner of the window the installer reported as NAME.
corner() { grep "^$1=" "$record" | tail -1 | cut -d= -f2 | tr -d '\r' | awk '{ print $1 + 3, $2 + 3 }'; }

cd "$E2E_OUT"
xdotool mousemove 0 0
start_program "$exe"
window=$(wait_window "^Pomerel alpha buttons" 30)
check "page one shows" wait_line "page one" 20
wait_focus "$window" 10
# Under load the first key may come before the focus: Enter until page two shows.
for i in 1 2 3 4 5; do
    xdotool key Return
    wait_line "page two" 3 && break
done
check "page two shows" wait_line "page two" 20
# The frames at half alpha over rgb(30,40,60): normal, and focused for Next
# (over a light stock face they would be near 230,150,150).
normal="115,40,50"; focused="115,120,50"
for button in back:$normal next:$focused cancel:$normal; do
    name=${button%%:*}
    read -r x y <<<"$(corner "$name")"
    shot_settled "two-$name" 5
    seen=$(pixel "$x" "$y" "$E2E_OUT/two-$name.png")
    check "$name on page two: the art through the frame (seen $seen)" near "$seen" "${button#*:}"
done
read -r x y <<<"$(corner next)"
for i in 1 2 3 4 5; do
    xdotool mousemove "$((x + 20))" "$((y + 8))" sleep 0.3 mousemove 0 0 sleep 0.3
done
shot_settled after-hovers 5
seen=$(pixel "$x" "$y" "$E2E_OUT/after-hovers.png")
check "next after five hovers: the same (seen $seen)" near "$seen" "$focused"
key_until_gone "^Pomerel alpha buttons" Escape
wait_program "$E2E_PID" 30; rc=$?
check "the installer ended" test "$rc" != 124
check "nothing in the debug log" test ! -s "$E2E_OUT/dumpfile.txt"
finish
