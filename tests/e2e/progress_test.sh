#!/bin/bash
# The Modern UI install page's bar, painted by the plug-in, with no range line
# in the script: at the start it is pixel for pixel a painted bar at 0 of
# 100, mid-way a partial green fill with a centred percentage, at the end
# pixel for pixel a bar at 100 of 100, its fill w - 2 wide.
. "$(dirname "$0")/lib.sh" "$1" progress
exe=$(build_installer "$E2E_SRC/progress_test.nsi" -DTESTS_DIR="$(winepath_w "$E2E_BUILD/tests")") || exit 1
cd "$E2E_OUT"
start_program "$exe"
check "the show callback reports the bar" wait_file "$E2E_OUT/bar.txt" 30
rect() { sed -n "s/^$1=//p" "$E2E_OUT/bar.txt" | tr -d '\r'; }
read -r left top right bottom <<<"$(rect bar)"
read -r rleft rtop rright rbottom <<<"$(rect reference)"
w=$((right - left)); h=$((bottom - top))
echo "bar at $left,$top size ${w}x$h; reference at $rleft,$rtop size $((rright - rleft))x$((rbottom - rtop))"
expect_eq "the reference has the bar's size" "${w}x$h" "$((rright - rleft))x$((rbottom - rtop))"

fill() { green_columns "$1" "$left $top $w"; }
ink_columns() {  # "first last" column of dark pixels inside the bar
    convert "$1" -crop "$((w - 6))x$((h - 6))+$((left + 3))+$((top + 3))" -depth 8 txt:- |
        awk -F'[:(,)]' 'NR > 1 && $4 < 96 && $5 < 96 && $6 < 96 { x = $1 + 0; if (min == "" || x < min) min = x; if (x > max) max = x } END { print min + 3, max + 3 }'
}
centred() {  # centred FIRST LAST: ink from FIRST to LAST, centred within 3 pixels
    test "$2" -gt "$1" -a $((($1 + $2) / 2 - w / 2)) -le 3 -a $((w / 2 - ($1 + $2) / 2)) -le 3
}
# Pixels in which the bar and the reference differ on a screenshot.
differing() {
    convert "$1" -crop "${w}x$h+$left+$top" +repage "$E2E_OUT/bar.png"
    convert "$1" -crop "${w}x$h+$rleft+$rtop" +repage "$E2E_OUT/reference.png"
    compare -metric AE "$E2E_OUT/bar.png" "$E2E_OUT/reference.png" null: 2>&1
}
# shot_until NAME SECONDS TEST: screenshots NAME.png until TEST NAME.png holds.
shot_until() {
    local i
    for ((i = 0; i < $2 * 4; i++)); do
        screenshot "$1"
        "$3" "$E2E_OUT/$1.png" && return 0
        sleep 0.25
    done
    return 1
}
# Not two blank patches: the bar has a text, and the reference has the same pixels.
same_as_reference() {
    local ink0 ink1
    read -r ink0 ink1 <<<"$(ink_columns "$1")"
    [ "$ink1" -gt "$ink0" ] && [ "$(differing "$1")" = 0 ]
}
last_bar=""
settled() {  # the bar looks as on the screenshot before
    local now
    now=$(convert "$1" -crop "${w}x$h+$left+$top" -depth 8 rgb:- | md5sum)
    [ "$now" = "$last_bar" ] && return 0
    last_bar=$now; return 1
}

check "at the start the bar looks like a bar at 0 of 100" shot_until start 30 same_as_reference
echo "start: $(differing "$E2E_OUT/start.png") pixels differ from the reference"
expect_eq "at the start no fill" 0 "$(fill "$E2E_OUT/start.png")"
read -r ink0 ink1 <<<"$(ink_columns "$E2E_OUT/start.png")"
check "at the start a centred percentage is drawn (columns $ink0..$ink1)" centred "$ink0" "$ink1"
start_ink=$((ink1 - ink0))
touch "$E2E_OUT/go.txt"

check "the installer reaches the middle" wait_file "$E2E_OUT/mid.txt" 60
check "mid-way the bar settles" shot_until mid 30 settled
mid=$(fill "$E2E_OUT/mid.png")
echo "mid-way: $mid of $w columns green"
check "mid-way the fill is partial ($mid of $w)" test "$mid" -gt $((w / 5)) -a "$mid" -lt $((w * 4 / 5))
read -r ink0 ink1 <<<"$(ink_columns "$E2E_OUT/mid.png")"
check "mid-way a centred percentage is drawn (columns $ink0..$ink1)" centred "$ink0" "$ink1"
check "mid-way the text is wider than 0%'s" test $((ink1 - ink0)) -gt "$start_ink"
mid_ink=$((ink1 - ink0))
touch "$E2E_OUT/on.txt"

check "at the end the bar looks like a bar at 100 of 100" shot_until end 60 same_as_reference
echo "end: $(differing "$E2E_OUT/end.png") pixels differ from the reference"
expect_eq "at the end the fill is w - 2 wide" $((w - 2)) "$(fill "$E2E_OUT/end.png")"
read -r end0 end1 <<<"$(ink_columns "$E2E_OUT/end.png")"
check "at the end a centred percentage is drawn (columns $end0..$end1)" centred "$end0" "$end1"
check "at the end the text is wider than mid-way's" test $((end1 - end0)) -gt "$mid_ink"
check "the files are installed" test -e "$E2E_OUT/installed/six.txt"
# Close the finished installer with its Close button (the default button).
key_until_gone "^Pomerel progress" Return
wait_program "$E2E_PID" 30; rc=$?
expect_eq "installer exit code" 0 "$rc"
check "nothing in the debug log" test ! -s "$E2E_OUT/dumpfile.txt"
finish
