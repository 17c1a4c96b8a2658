#!/bin/bash
# Inside scaled_art_test.sh: the installer and the checks at one DPI.
#   scaled_art_run.sh BUILD_DIR DPI INSTALLER RESULT_FILE
dpi=$2 exe=$3 result=$4
. "$(dirname "$0")/lib.sh" "$1" "scaled_art_run$dpi"
field() { grep "^$1=" "$result" 2>/dev/null | tail -1 | cut -d= -f2- | tr -d '\r'; }
xdotool mousemove 0 0
start_program "$exe"
window=$(wait_window "Pomerel scaled art Setup" 30)
check "the installer window appears" test -n "$window"
for _ in $(seq 100); do [ -n "$(field cancel)" ] && break; sleep 0.1; done
sleep 1
screenshot shown
shot="$E2E_OUT/shown.png"
# The file each scale takes, by its inside colour, and its border: 1 pixel
# of the 96-DPI art, 2 of the @1.5x and @2x art drawn at their own scale.
case $dpi in
    96) inside=200,0,0 border=1 ;;
    120) inside=0,160,0 border= ;;  # the @1.5x art made smaller: filtered
    144) inside=0,160,0 border=2 ;;
    192) inside=0,0,180 border=2 ;;
esac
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
    mx=$(((l + r) / 2)) my=$(((t + b) / 2))
    # Left of the white caption.
    expect_eq "$button at $dpi DPI ($((r - l)) x $((b - t))): the art for its scale" "$inside" \
        "$(pixel $((l + 5)) $my "$shot")"
    if [ -n "$border" ]; then
        for q in 1 3; do
            y=$((t + (b - t) * q / 4)) x=$((l + (r - l) * q / 4))
            expect_eq "$button: left border at row $y" $border "$(run $l $y 1 0)"
            expect_eq "$button: right border at row $y" $border "$(run $((r - 1)) $y -1 0)"
            expect_eq "$button: top border at column $x" $border "$(run $x $t 0 1)"
            expect_eq "$button: bottom border at column $x" $border "$(run $x $((b - 1)) 0 -1)"
        done
    else
        check "$button: a border on the left and the right" \
            test "$(pixel $l $my "$shot")" != "$inside" -a "$(pixel $((r - 1)) $my "$shot")" != "$inside"
    fi
done
wait_focus "$window" 30
key_until_gone "Pomerel scaled art Setup" Return
wait_program "$E2E_PID" 60; rc=$?
expect_eq "installer exit code" 0 "$rc"
expect_eq "the section ran" done "$(field section)"
finish
