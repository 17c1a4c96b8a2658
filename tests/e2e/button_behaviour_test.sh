#!/bin/bash
# Skinned buttons in a real installer keep the stock behaviours: BM_CLICK
# from an nsDialogs timer, Alt+N and Enter each move on exactly one page;
# "&Next >" shows no "&" and "&&" one; a 75 x 23 sprite covers 88 x 25 and
# 120 x 29 buttons, and a new caption leaves nothing of the old one.
. "$(dirname "$0")/lib.sh" "$1" button_behaviour
sprite="$E2E_OUT/sprite.bmp"
# Five 23-row frames of 75 columns, all dark: the white caption stands out.
convert -size 75x23 "xc:rgb(120,0,0)" "xc:rgb(0,90,0)" "xc:rgb(0,0,120)" "xc:rgb(70,70,0)" \
    "xc:rgb(0,70,70)" -append -type TrueColor BMP3:"$sprite"
exe=$(build_installer "$E2E_SRC/button_behaviour_test.nsi" -DSPRITE="$(winepath_w "$sprite")") || exit 1
result="$E2E_OUT/result.txt"
last_page() { grep '^page=' "$result" 2>/dev/null | tail -1 | cut -d= -f2 | tr -d '\r'; }
rect() { sed -n "s/^$1=//p" "$E2E_OUT/rects.txt" | tr -d '\r'; }
crop() {  # crop NAME SHOT OUT
    read -r l t r b <<<"$(rect "$1")"
    convert "$2" -crop "$((r - l))x$((b - t))+$l+$t" +repage "$3"
}
frame_colour() {  # the pixel is one of the five frame colours
    case "$1" in 120,0,0|0,90,0|0,0,120|70,70,0|0,70,70) return 0 ;; *) return 1 ;; esac
}
# Width in columns of a crop's ink: light pixels (the white caption), or
# dark ones (the system's own static on the grey page).
ink_width() {
    convert "$1" -depth 8 txt:- | awk -F'[:(,)]' -v dark="$2" '
        NR > 1 { x = $1 + 0
                 if (dark) ink = $4 < 100 && $5 < 100 && $6 < 100; else ink = $4 > 150 && $5 > 150 && $6 > 150
                 if (ink) { if (min == "" || x < min) min = x; if (x > max) max = x } }
        END { print (min == "" ? 0 : max - min + 1) }'
}
xdotool mousemove 0 0
cd "$E2E_OUT"
start_program "$exe"
check "the caption page is up" wait_file "$E2E_OUT/rects.txt" 30
check "the caption changed" wait_until 30 grep -q relabelled "$result"
check "the page has painted" shot_settled captions 30
shot="$E2E_OUT/captions.png"

# Row 3: the frame covers every edge pixel of both buttons.
for name in small large; do
    read -r l t r b <<<"$(rect $name)"
    covered=0
    for p in "$l $t" "$((r - 1)) $t" "$l $((b - 1))" "$((r - 1)) $((b - 1))" "$((r - 1)) $(((t + b) / 2))" \
             "$(((l + r) / 2)) $((b - 1))" "$((l + 78)) $((t + 2))" "$((l + 2)) $((t + 24))"; do
        frame_colour "$(pixel $p "$shot")" && covered=$((covered + 1))
    done
    expect_eq "the 75 x 23 sprite covers the $name button ($((r - l)) x $((b - t)))" 8 "$covered"
done
crop large "$shot" "$E2E_OUT/large.png"
crop fresh "$shot" "$E2E_OUT/fresh.png"
diff=$(compare -metric AE "$E2E_OUT/large.png" "$E2E_OUT/fresh.png" null: 2>&1)
expect_eq "after a caption change the button reads as one made with that caption (pixels differing)" 0 "$diff"

# Row 2: "&Next >" differs from "Next >" only by the underline of its N.
crop mnemonic "$shot" "$E2E_OUT/mnemonic.png"
crop plain "$shot" "$E2E_OUT/plain.png"
band=$(convert "$E2E_OUT/mnemonic.png" "$E2E_OUT/plain.png" -compose difference -composite -threshold 0 \
    -format '%@' info: 2>/dev/null)
rows=$(echo "$band" | sed -E 's/^[0-9]+x([0-9]+).*/\1/')
echo "\"&Next >\" against \"Next >\": differences in $band"
check "\"&Next >\" shows no \"&\" (differences only in an underline, $rows rows)" test -n "$rows" -a "${rows:-99}" -le 3
crop double "$shot" "$E2E_OUT/double.png"
crop single "$shot" "$E2E_OUT/single.png"
wd=$(ink_width "$E2E_OUT/double.png" 0); ws=$(ink_width "$E2E_OUT/single.png" 1)
echo "ink of \"&&\" on the button: $wd columns; \"&\" in a static with SS_NOPREFIX: $ws columns"
check "\"&&\" shows one \"&\"" test "$ws" -gt 2 -a $((wd - ws)) -le 2 -a $((ws - wd)) -le 2

# Row 1: BM_CLICK from the page's timer moves on one page.
touch "$E2E_OUT/go.txt"
# The timer reports when BM_CLICK has returned: every page change it made is done.
wait_until 30 grep -q bmclick=returned "$result"
expect_eq "BM_CLICK from a timer moved to the next page, and only one" keys "$(last_page)"
# Alt+N on the skinned "&Next >".
xdotool key alt+n
wait_until 30 grep -q page=after "$result"
expect_eq "Alt+N moved on one page" after "$(last_page)"
xdotool key Return
wait_until 30 grep -q section=done "$result"
expect_eq "Enter on the default button moved on" instfiles-or-done \
    "$(grep -q 'section=done' "$result" && echo instfiles-or-done || last_page)"
wait_program "$E2E_PID" 30; rc=$?
expect_eq "installer exit code" 0 "$rc"
check "nothing in the debug log" test ! -s "$E2E_OUT/dumpfile.txt"
finish
