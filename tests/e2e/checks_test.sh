#!/bin/bash
# An nsDialogs page on a painted background: an image check box and radio
# pair and a text and check box drawn over the page, driven with the real
# mouse and keys. Each click reaches the page's OnClick with the new state;
# once ticked and unticked, relabelled and back, and left by the focus, each
# control shows the pixels of its first paint again. On the install page the
# status text, given a long text and then a short one, keeps nothing of the
# long one; the branding text is drawn in its colour.
. "$(dirname "$0")/lib.sh" "$1" checks
back="$E2E_OUT/back.bmp"
strip="$E2E_OUT/check.png"
convert -size 400x300 gradient:'rgb(30,60,120)-rgb(110,40,90)' -type TrueColor BMP3:"$back"
# Eight 16 x 16 frames: a disc of its own colour on transparency, with soft
# edges: unchecked normal, hover, pressed, disabled, then the same checked.
frames=()
colors=('rgb(200,0,0)' 'rgb(0,160,0)' 'rgb(0,0,180)' 'rgb(120,120,0)' 'rgb(0,110,110)' 'rgb(110,0,110)' 'rgb(250,130,0)' 'rgb(0,250,130)')
for i in "${!colors[@]}"; do
    convert -size 16x16 xc:none -fill "${colors[$i]}" -draw 'circle 7.5,7.5 7.5,1' "$E2E_OUT/frame$i.png"
    frames+=("$E2E_OUT/frame$i.png")
done
convert "${frames[@]}" -append "PNG32:$strip"
exe=$(build_installer "$E2E_SRC/checks_test.nsi" -DBACK_IMAGE="$(winepath_w "$back")" \
    -DCHECK_IMAGE="$(winepath_w "$strip")") || exit 1
result="$E2E_OUT/result.txt"
rect() { sed -n "s/^$1=//p" "$2" | tr -d '\r'; }
crop() {  # crop NAME SHOT OUT
    read -r l t r b <<<"$(rect "$1" "$E2E_OUT/rects.txt")"
    convert "$2" -crop "$((r - l))x$((b - t))+$l+$t" +repage "$3"
}
differing() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1; }
centre() { read -r l t r b <<<"$(rect "$1" "$E2E_OUT/rects.txt")"; echo "$(((l + r) / 2)) $(((t + b) / 2))"; }
# The colour at the middle of a control's mark (its left 16 pixels).
mark() { read -r l t r b <<<"$(rect "$1" "$E2E_OUT/rects.txt")"; pixel $((l + 7)) $(((t + b) / 2)); }
# mark_until NAME "r,g,b": the mark's pixel once it shows that colour (10 s at most).
mark_until() { read -r l t r b <<<"$(rect "$1" "$E2E_OUT/rects.txt")"; pixel_until $((l + 7)) $(((t + b) / 2)) "$2" 10; }
focus() {  # the page rewrites the file: read again while it is away
    local i now
    for ((i = 0; i < 200; i++)); do
        now=$(tr -d '\r' <"$E2E_OUT/focus.txt" 2>/dev/null)
        [ -n "$now" ] && { echo "$now"; return 0; }
        sleep 0.05
    done
}
# tab: Tab, then wait until the page reports the focus on another control.
tab() {
    local before i; before=$(focus)
    xdotool key Tab
    for ((i = 0; i < 100; i++)); do [ "$(focus)" != "$before" ] && return 0; sleep 0.1; done
}
# wait_line TEXT: the result file has the line.
wait_line() {
    local i
    for ((i = 0; i < 50; i++)); do grep -qx "$1" <(tr -d '\r' <"$result") 2>/dev/null && return 0; sleep 0.1; done
    return 1
}
controls="space desktop typical full start"
# Every control but the focused one as in the first paint.
as_first() {
    local name f i
    # A screenshot taken while the focus stayed where the page reports it.
    for ((i = 0; i < 20; i++)); do
        f=$(focus)
        shot_settled now 10
        [ "$(focus)" = "$f" ] && break
    done
    for name in $controls; do
        [ "$name" = "$f" ] && continue
        crop $name "$E2E_OUT/now.png" "$E2E_OUT/now-$name.png"
        expect_eq "$1: $name as at first (pixels differing; focus on $f)" 0 \
            "$(differing "$E2E_OUT/first-$name.png" "$E2E_OUT/now-$name.png")"
    done
}

xdotool mousemove 0 0
cd "$E2E_OUT"
start_program "$exe"
check "the page is up" wait_file "$E2E_OUT/rects.txt" 30
win=$(wait_window "Pomerel checks" 20)
for name in background space desktop typical full start; do
    expect_eq "$name answers" sucess "$(grep "^$name=" "$result" | cut -d= -f2 | tr -d '\r')"
done
shot_settled first 10
for name in $controls; do crop $name "$E2E_OUT/first.png" "$E2E_OUT/first-$name.png"; done
expect_eq "the unchecked box shows its first frame" "200,0,0" "$(mark_until desktop "200,0,0")"
expect_eq "the checked radio shows its checked frame" "0,110,110" "$(mark_until typical "0,110,110")"
expect_eq "the other radio its unchecked one" "200,0,0" "$(mark_until full "200,0,0")"
# The page shows through the mark's transparent corner.
read -r l t r b <<<"$(rect desktop "$E2E_OUT/rects.txt")"
read -r sl st sr sb <<<"$(rect start "$E2E_OUT/rects.txt")"
expect_eq "the page shows through the mark's corner" "$(pixel $((sr - 1)) $t "$E2E_OUT/first.png")" \
    "$(pixel $((r - 1)) $t "$E2E_OUT/first.png")"

read -r x y <<<"$(centre desktop)"
click_at "$x" "$y"
check "a click reaches OnClick, checked" wait_line "click desktop 1"
expect_eq "checked and hovered" "110,0,110" "$(mark_until desktop "110,0,110")"
wait_focus "$win" 10
xdotool key space
check "Space reaches OnClick, unchecked" wait_line "click desktop 0"
xdotool mousemove 0 0
expect_eq "unchecked, mouse gone" "200,0,0" "$(mark_until desktop "200,0,0")"
tab
as_first "a tick, an untick and a relabel there and back, then Tab"
xdotool key Down
check "Down moves the radio choice" wait_line "click radio 0 1"
xdotool key Up
check "Up moves it back" wait_line "click radio 1 0"
xdotool key alt+s
check "the mnemonic ticks the transparent box" wait_line "click start 1"
xdotool key alt+s
check "and unticks it" wait_line "click start 0"
tab
as_first "the radio pair there and back, the box ticked and unticked by its mnemonic, then Tab"
tab
as_first "one more Tab"

# The install page.
read -r x y <<<"$(centre next)"
click_at "$x" "$y"
check "the install page is up" wait_file "$E2E_OUT/inst-rects.txt" 30
expect_eq "the status text answers" sucess "$(grep '^status=' "$result" | cut -d= -f2 | tr -d '\r')"
expect_eq "the branding text answers" sucess "$(grep '^branding=' "$result" | cut -d= -f2 | tr -d '\r')"
read -r l t r b <<<"$(rect status "$E2E_OUT/inst-rects.txt")"
status="$l $t $((r - l)) $((b - t))"
tail_half="$((l + 60)) $t $((r - l - 60)) $((b - t))"
red='r > 150 && g < 90 && b < 90'
check "the long status text is shown" wait_line "status long"
shot_settled long 10
long_ink=$(count_pixels "$E2E_OUT/long.png" "$status" "$red")
check "the long text in its colour ($long_ink pixels)" test "$long_ink" -gt 40
touch "$E2E_OUT/seen-long.txt"
check "the short status text is shown" wait_line "status short"
shot_settled short 10
short_ink=$(count_pixels "$E2E_OUT/short.png" "$status" "$red")
left=$(count_pixels "$E2E_OUT/short.png" "$tail_half" "$red")
check "the short text in its colour ($short_ink pixels, less than $long_ink)" test "$short_ink" -gt 5 -a "$short_ink" -lt "$long_ink"
expect_eq "nothing of the long text beyond the short one (pixels in its colour)" 0 "$left"
read -r l t r b <<<"$(rect branding "$E2E_OUT/inst-rects.txt")"
blue=$(count_pixels "$E2E_OUT/short.png" "$l $t $((r - l)) $((b - t))" 'b > 150 && r < 90 && g < 90')
check "the branding text in its colour ($blue pixels)" test "$blue" -gt 20
touch "$E2E_OUT/seen-short.txt"
key_until_gone "Pomerel checks" Return
wait_program "$E2E_PID" 30; rc=$?
expect_eq "installer exit code" 0 "$rc"
check "nothing in the debug log" test ! -s "$E2E_OUT/dumpfile.txt"
finish
