#!/bin/bash
# The install page's progress bar, painted by the plug-in: mid-way a partial
# green fill with a centred percentage, at the end a full bar; the bar's own
# 16-bit range is not what is painted.
. "$(dirname "$0")/lib.sh" "$1" progress
exe=$(build_installer "$E2E_SRC/progress_test.nsi") || exit 1
cd "$E2E_OUT"
start_program "$exe"
check "the show callback reports the bar" wait_file "$E2E_OUT/bar.txt" 30
read -r left top right bottom <<<"$(sed -n 's/^bar=//p' "$E2E_OUT/bar.txt" | tr -d '\r')"
w=$((right - left)); h=$((bottom - top))
echo "bar at $left,$top size ${w}x$h"

# Columns of a bar row that show the green fill; pixels that are text ink.
green_columns() {
    convert "$1" -crop "${w}x1+$left+$((top + 1))" -depth 8 txt:- |
        awk -F'[:(,)]' 'NR > 1 && $4 >= 131 && $4 <= 152 && $5 >= 204 && $5 <= 221 && $6 >= 62 && $6 <= 90 { n++ } END { print n + 0 }'
}
ink_columns() {  # "first last" column of dark pixels inside the bar
    convert "$1" -crop "$((w - 6))x$((h - 6))+$((left + 3))+$((top + 3))" -depth 8 txt:- |
        awk -F'[:(,)]' 'NR > 1 && $4 < 96 && $5 < 96 && $6 < 96 { x = $1 + 0; if (min == "" || x < min) min = x; if (x > max) max = x } END { print min + 3, max + 3 }'
}

check "the installer reaches the middle" wait_file "$E2E_OUT/mid.txt" 60
sleep 0.7
screenshot mid
mid=$(green_columns "$E2E_OUT/mid.png")
echo "mid-way: $mid of $w columns green"
check "mid-way the fill is partial ($mid of $w)" test "$mid" -gt $((w / 5)) -a "$mid" -lt $((w * 4 / 5))
read -r ink0 ink1 <<<"$(ink_columns "$E2E_OUT/mid.png")"
check "mid-way a centred percentage is drawn (columns $ink0..$ink1)" \
    test "$ink1" -gt "$ink0" -a $(((ink0 + ink1) / 2 - w / 2)) -le 3 -a $((w / 2 - (ink0 + ink1) / 2)) -le 3

wait_window "Completed" 30 >/dev/null || true
for ((i = 0; i < 100; i++)); do
    [ -e "$E2E_OUT/installed/six.txt" ] && break; sleep 0.1
done
sleep 1
screenshot end
end=$(green_columns "$E2E_OUT/end.png")
expect_eq "at the end the fill is w - 2 wide" $((w - 2)) "$end"
read -r end0 end1 <<<"$(ink_columns "$E2E_OUT/end.png")"
check "at the end the text (columns $end0..$end1) is wider than mid-way's" test $((end1 - end0)) -gt $((ink1 - ink0))
check "the files are installed" test -e "$E2E_OUT/installed/six.txt"
# Close the finished installer with its Close button (the default button).
xdotool key Return; sleep 0.5
wait_program "$E2E_PID" 30; rc=$?
expect_eq "installer exit code" 0 "$rc"
check "nothing in the debug log" test ! -s "$E2E_OUT/dumpfile.txt"
finish
