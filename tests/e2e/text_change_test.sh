#!/bin/bash
# Links on a skinned nsDialogs page: one relabelled with WM_SETTEXT reads,
# pixel for pixel, as one made with that text; a long sentence wraps at its
# words and a long path after a separator, and no line is cut through.
. "$(dirname "$0")/lib.sh" "$1" text_change
back="$E2E_OUT/back.bmp"
# Rows of one colour each, so the page beneath both links is the same.
convert -size 16x64 gradient:'rgb(40,70,130)-rgb(190,210,240)' -type TrueColor BMP3:"$back"
exe=$(build_installer "$E2E_SRC/text_change_test.nsi" -DBACK_IMAGE="$(winepath_w "$back")") || exit 1
result="$E2E_OUT/result.txt"
rect() { sed -n "s/^$1=//p" "$E2E_OUT/rects.txt" | tr -d '\r'; }
crop() {  # crop NAME SHOT OUT
    read -r l t r b <<<"$(rect "$1")"
    convert "$2" -crop "$((r - l))x$((b - t))+$l+$t" +repage "$3"
}
# Rows of a link that hold ink, as "first last bands": pixels that differ from
# the page just left of the link, whose rows are each of one colour.
ink_rows() {
    read -r l t r b <<<"$(rect "$2")"
    convert "$1" -crop "$((r - l + 1))x$((b - t))+$((l - 1))+$t" -depth 8 txt:- | awk -F'[:(,)]' '
        NR > 1 { x = $1 + 0; y = $2 + 0; if (y > h) h = y
                 if (x == 0) { r0[y] = $4; g0[y] = $5; b0[y] = $6; next }
                 d = $4 - r0[y]; if (d < 0) d = -d; e = $6 - b0[y]; if (e < 0) e = -e
                 if (d > 30 || e > 30) ink[y] = 1 }
        END { first = -1; bands = 0
              for (y = 0; y <= h; y++) if (ink[y]) { if (first < 0) first = y; if (!ink[y - 1]) bands++; last = y }
              print first, last, bands }'
}
xdotool mousemove 0 0
cd "$E2E_OUT"
start_program "$exe"
check "the page is up" wait_file "$E2E_OUT/rects.txt" 30
check "the page has painted" shot_settled before 30
expect_eq "InitBkSkin on the page answers" sucess "$(grep '^background=' "$result" | cut -d= -f2 | tr -d '\r')"
touch "$E2E_OUT/seen.txt"
check "the texts changed" wait_until 30 grep -q relabelled "$result"
check "the new texts have painted" shot_settled after 30
crop relabelled "$E2E_OUT/before.png" "$E2E_OUT/old.png"
crop relabelled "$E2E_OUT/after.png" "$E2E_OUT/new.png"
crop fresh "$E2E_OUT/after.png" "$E2E_OUT/fresh.png"
changed=$(compare -metric AE "$E2E_OUT/old.png" "$E2E_OUT/new.png" null: 2>&1)
check "the link took its new text ($changed pixels changed)" test "${changed%%.*}" -gt 20
diff=$(compare -metric AE "$E2E_OUT/new.png" "$E2E_OUT/fresh.png" null: 2>&1)
expect_eq "the relabelled link reads as one made with that text (pixels differing)" 0 "$diff"

# Long texts in 34 rows: two whole lines of the page's font (13 rows each)
# and the top of a third, which must not be drawn.
for name in sentence path; do
    read -r first last bands <<<"$(ink_rows "$E2E_OUT/after.png" $name)"
    echo "$name: ink rows $first..$last in $bands bands"
    check "the $name wraps onto further lines ($bands)" test "$bands" -ge 2
    check "no line of the $name is cut at the bottom (last ink row $last of 34)" test "$last" -lt 29
done
# The path's first line is its first folders, whole: it reads as a link of
# those alone (both at the same height of the page, whose rows are uniform;
# the 13 rows of one line of its font).
read -r l t r b <<<"$(rect path)"
convert "$E2E_OUT/after.png" -crop "$((r - l))x13+$l+$t" +repage "$E2E_OUT/path-line.png"
read -r l t r b <<<"$(rect folder)"
convert "$E2E_OUT/after.png" -crop "$((r - l))x13+$l+$t" +repage "$E2E_OUT/folder-line.png"
diff=$(compare -metric AE "$E2E_OUT/path-line.png" "$E2E_OUT/folder-line.png" null: 2>&1)
expect_eq "the path breaks after a separator: its first line reads as \"C:\\Users\\Someone\\\" (pixels differing)" 0 "$diff"
xdotool key Return
wait_program "$E2E_PID" 30; rc=$?
expect_eq "installer exit code" 0 "$rc"
check "nothing in the debug log" test ! -s "$E2E_OUT/dumpfile.txt"
finish
