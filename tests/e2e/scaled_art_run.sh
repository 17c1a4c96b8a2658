#!/bin/bash
# Inside scaled_art_test.sh: the installer and the checks at one DPI.
#   scaled_art_run.sh BUILD_DIR DPI INSTALLER DIR
# The installer appends to DIR/result.txt; its section ends once DIR/go.txt is there.
dpi=$2 exe=$3 dir=$4 result=$4/result.txt
. "$(dirname "$0")/lib.sh" "$1" "scaled_art_run$dpi"
field() { grep "^$1=" "$result" 2>/dev/null | tail -1 | cut -d= -f2- | tr -d '\r'; }
# The colour each scale's file shows, by the file's scale: 96-DPI art at 96,
# the @1.5x art at 120 (made smaller) and 144, the @2x art at 192.
pick() { case $dpi in 96) echo "$1" ;; 120 | 144) echo "$2" ;; 192) echo "$3" ;; esac; }
xdotool mousemove 0 0
start_program "$exe"
window=$(wait_window "Pomerel scaled art Setup" 30)
check "the installer window appears" test -n "$window"
for _ in $(seq 100); do [ -n "$(field cancel)" ] && break; sleep 0.1; done
inside=$(pick 200,0,0 0,160,0 0,0,180)
# Shown once Next is; settled, so all of it.
read -r l t r b <<<"$(field next)"
[ -n "$b" ] && pixel_until $((l + 5)) $(((t + b) / 2)) "$inside" 30 >/dev/null
shot_settled shown 30
shot="$E2E_OUT/shown.png"
# The buttons' border in its own colour: 1 pixel of the 96-DPI art, 2 of
# the @1.5x and @2x art drawn at their own scale; the @1.5x art made smaller
# at 120 keeps 1, then a pixel the filter blends with the inside.
case $dpi in 96 | 120) border=1 ;; *) border=2 ;; esac
# The run of border pixels from an edge inwards: run X Y DX DY.
run() {
    local x=$1 y=$2 n=0
    while [ $n -lt 8 ] && [ "$(pixel $((x + $3 * n)) $((y + $4 * n)) "$shot")" = 250,250,0 ]; do n=$((n + 1)); done
    echo $n
}
for button in next cancel; do
    read -r l t r b <<<"$(field $button)"
    check "$button: its rectangle is reported ($l $t $r $b)" test -n "$b"
    [ -n "$b" ] || continue
    my=$(((t + b) / 2))
    # Left of the white caption.
    expect_eq "$button at $dpi DPI ($((r - l)) x $((b - t))): the art for its scale" "$inside" \
        "$(pixel $((l + 5)) $my "$shot")"
    for q in 1 3; do
        y=$((t + (b - t) * q / 4)) x=$((l + (r - l) * q / 4))
        expect_eq "$button: left border at row $y" $border "$(run $l $y 1 0)"
        expect_eq "$button: right border at row $y" $border "$(run $((r - 1)) $y -1 0)"
        expect_eq "$button: top border at column $x" $border "$(run $x $t 0 1)"
        expect_eq "$button: bottom border at column $x" $border "$(run $x $((b - 1)) 0 -1)"
    done
done
# Between Next and Cancel lies the window's own background.
read -r _ t nr b <<<"$(field next)"
read -r cl _ _ _ <<<"$(field cancel)"
[ -n "$cl" ] && expect_eq "the window's background between Next and Cancel" \
    "$(pick 120,40,40 40,120,40 40,40,120)" "$(pixel $(((nr + cl) / 2)) $(((t + b) / 2)) "$shot")"

# Next: the dialog asks, at the DPI's size, from its own art.
wait_focus "$window" 30
for _ in 1 2 3; do
    xdotool key Return
    wait_window "^Scaled Version\$" 10 >/dev/null && break
done
if wait_window "^Scaled Version\$" 1 >/dev/null; then
    shot_settled dialog 30
    wine "$E2E_BUILD/tests/window_rects.exe" "Scaled Version" "$(winepath_w "$E2E_OUT/dialog.txt")" >/dev/null 2>&1
fi
line() { grep "^$1=" "$E2E_OUT/dialog.txt" 2>/dev/null | cut -d= -f2- | tr -d '\r'; }
s() { echo $((($1 * dpi + 48) / 96)); }
read -r dl dt dw dh <<<"$(line 0)"
check "the dialog's rectangle is reported ($dl $dt $dw $dh)" test -n "$dh"
# A rounded rectangle's region ends a pixel short right and bottom: the
# box is the whole window.
expect_eq "the dialog's region, the whole window" "0 0 $dw $dh" "$(line region)"
# Below the icon, left of the buttons: the background.
expect_eq "the dialog's background for its scale" "$(pick 140,90,0 0,140,90 90,0,140)" \
    "$(pixel $((dl + $(s 40))) $((dt + $(s 160))) "$E2E_OUT/dialog.png")"
key_until_gone "^Scaled Version\$" Return

# The install page: the bar from its own art while the section waits.
for _ in $(seq 300); do [ -n "$(field bar)" ] && grep -q "section=waiting" "$result" && break; sleep 0.1; done
shot_settled install 30
read -r l t r b <<<"$(field bar)"
check "the bar's rectangle is reported ($l $t $r $b)" test -n "$b"
# The fill from the left inside the track's 1-pixel margin, the track near
# the right end, where no fill reaches before the end (the named file's
# last columns are blended at 96 DPI).
my=$(((t + b) / 2))
expect_eq "the bar's fill for its scale" "$(pick 230,120,0 0,230,120 120,0,230)" \
    "$(pixel $((l + 2)) $my "$E2E_OUT/install.png")"
expect_eq "the bar's track for its scale" "$(pick 60,60,0 0,60,60 60,0,60)" \
    "$(pixel $((r - 3)) $my "$E2E_OUT/install.png")"
touch "$dir/go.txt"
wait_program "$E2E_PID" 60; rc=$?
expect_eq "installer exit code" 0 "$rc"
expect_eq "the dialog answered" OK "$(field dialog)"
expect_eq "the section ran" done "$(field section)"
finish
