#!/bin/bash
# Inside example_dpi_test.sh: both samples walked in the prefix at LogPixels
# $POMEREL_DPI, on a display of its own.
. "$(dirname "$0")/lib.sh" "$1" "example_dpi_run_$POMEREL_DPI"
. "$E2E_SRC/sample_checks.sh"
dpi=$POMEREL_DPI
s() { echo $((($1 * dpi + 48) / 96)); }
base="$E2E_OUT"

E2E_OUT="$base/example"; mkdir -p "$E2E_OUT"
walk_sample example "$E2E_ROOT/examples/Example.nsi" PomerelExample
expect_eq "$dpi: example: installer exit code" 0 "$walk_rc"
check "$dpi: example: the install went on (12 files)" test -f "$instdir/file12.txt"
read -r wl wt wr wb < <(awk '$1 == 0 { print $4, $5, $6, $7; exit }' "$E2E_OUT/walk/01-welcome.txt")
expect_eq "$dpi: example: the window is 500 x 360 scaled" "$(s 500)x$(s 360)" "$((wr - wl))x$((wb - wt))"
check "$dpi: example: the link ran its function" grep -q "The link ran a script function (1)." \
    "$E2E_OUT/walk/02-welcome-link.txt"
check_pages 'Edit|SysListView32' '.' 01-welcome 02-welcome-link 05-folder 08-install 09-finish
for step in 01-welcome 05-folder 08-install 09-finish; do
    expect_eq "$dpi: example: $step: no text's ink on its last column or row" "" "$(edge_ink "$step" '^2$')"
done
# The art made for the scale: at 144 and 192 the page's title band is the
# @1.5x or @2x file's, pixel for pixel but for the rounding of its 16-bit
# gradient to the screen's 8 bits (the 96 DPI art enlarged differs in some
# 8,800 pixels at 192).
band_differs() {  # band_differs STEP ART: pixels of the band that are not the art's
    local size="$(s 300)x$(s 40)"
    convert "$E2E_OUT/walk/$1.png" -crop "$size+$wl+$wt" +repage "$E2E_OUT/band-$1.png"
    convert "$2" -crop "$size+0+0" +repage "$E2E_OUT/band-art.png"
    compare -metric AE -fuzz 1% "$E2E_OUT/band-$1.png" "$E2E_OUT/band-art.png" null: 2>&1
}
case $dpi in
    144) art=page@1.5x.png ;;
    192) art=page@2x.png ;;
    *) art= ;;
esac
if [ -n "$art" ]; then
    for step in 01-welcome 05-folder; do
        expect_eq "$dpi: example: $step: the title band is $art's" 0 "$(band_differs $step "$E2E_ROOT/examples/art/$art")"
    done
fi
for step in 03-warning-dialog 04-version-dialog 06-running-dialog 07-diskspace-dialog; do
    read -r dl dt dw dh < <(grep '^0=' "$E2E_OUT/walk/$step.rects" 2>/dev/null | cut -d= -f2 | tr -d '\r')
    check "$step: the dialog ($dl $dt ${dw}x$dh) inside the window ($wl $wt $wr $wb)" \
        test -n "$dl" -a "${dl:-0}" -ge "$wl" -a "${dt:-0}" -ge "$wt" -a $((${dl:-0} + ${dw:-0})) -le "$wr" \
        -a $((${dt:-0} + ${dh:-0})) -le "$wb"
done

E2E_OUT="$base/modernui"; mkdir -p "$E2E_OUT"
walk_sample modernui "$E2E_ROOT/examples/ModernUI.nsi" PomerelModernUI
expect_eq "$dpi: modernui: installer exit code" 0 "$walk_rc"
check "$dpi: modernui: both sections installed" test -f "$instdir/file10.txt" -a -f "$instdir/notes.txt"
check_pages '^1 #32770$|^1 Static 1039$' '^1$' 01-welcome 03-licence 05-directory 06-components 07-install 08-finish
E2E_OUT="$base"
finish
