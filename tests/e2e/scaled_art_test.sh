#!/bin/bash
# A Modern UI 2 installer with @1.5x and @2x art beside every image it
# skins (the window's background, Next and Cancel, a message dialog's
# background, the install page's bar), walked at 96, 120, 144 and 192 DPI:
# each scale shows the file made for it (the @1.5x one at 120, made
# smaller), the buttons' frames keep the art's border on all four sides and
# the dialog's region is even. The DPI is read when a prefix starts, so each
# runs in a copy of the prefix on a display of its own (scaled_art_run.sh).
. "$(dirname "$0")/lib.sh" "$1" scaled_art
art="$E2E_OUT/art"; mkdir -p "$art"
# Five equal frames: a border of $3 pixels in yellow around colour $4.
frames() {
    local w=$1 h=$2 b=$3 inside=$4 out=$5
    convert -size ${w}x${h} "xc:rgb(250,250,0)" -fill "rgb($inside)" \
        -draw "rectangle $b,$b $((w - 1 - b)),$((h - 1 - b))" -type TrueColor BMP3:"$E2E_OUT/f.bmp"
    convert "$E2E_OUT/f.bmp" "$E2E_OUT/f.bmp" "$E2E_OUT/f.bmp" "$E2E_OUT/f.bmp" "$E2E_OUT/f.bmp" -append \
        -type TrueColor BMP3:"$out"
}
frames 80 26 1 200,0,0 "$art/btn.bmp"
frames 120 39 2 0,160,0 "$art/btn@1.5x.bmp"
frames 160 52 2 0,0,180 "$art/btn@2x.bmp"
# A flat colour per file, at 100, 150 and 200 % of its 96-DPI size:
# flat NAME WIDTH HEIGHT COLOUR100 COLOUR150 COLOUR200.
flat() {
    local n=$1 w=$2 h=$3
    convert -size ${w}x${h} "xc:rgb($4)" -type TrueColor BMP3:"$art/$n.bmp"
    convert -size $((w * 3 / 2))x$((h * 3 / 2)) "xc:rgb($5)" -type TrueColor BMP3:"$art/$n@1.5x.bmp"
    convert -size $((w * 2))x$((h * 2)) "xc:rgb($6)" -type TrueColor BMP3:"$art/$n@2x.bmp"
}
flat bg 500 400 120,40,40 40,120,40 40,40,120
flat dialog 336 192 140,90,0 0,140,90 90,0,140
flat track 200 16 60,60,0 0,60,60 60,0,60
flat fill 200 16 230,120,0 0,230,120 120,0,230
exe=$(build_installer "$E2E_SRC/scaled_art_test.nsi" -DART="$(winepath_w "$art")") || exit 1
for dpi in 96 120 144 192; do
    prefix="$E2E_BUILD/e2e/$E2E_FLAVOUR/scaled_art.$dpi.prefix"
    rm -rf "$prefix"
    cp -a "$WINEPREFIX" "$prefix"
    # Written before any wineserver has the copy open.
    sed -i '/^\[Control Panel\\\\Desktop\] /{n;s/$/\n"LogPixels"=dword:'"$(printf %08x $dpi)"'/}' "$prefix/user.reg"
    rm -f "$E2E_OUT/result.txt" "$E2E_OUT/go.txt"
    POMEREL_WINEPREFIX="$prefix" "$E2E_ROOT/scripts/with-display.sh" "$E2E_BUILD" -- \
        bash "$E2E_SRC/scaled_art_run.sh" "$E2E_BUILD" "$dpi" "$exe" "$E2E_OUT" >"$E2E_OUT/run$dpi.log" 2>&1
    rc=$?
    cat "$E2E_OUT/run$dpi.log"
    expect_eq "the run at $dpi DPI" 0 "$rc"
    rm -rf "$prefix"
done
finish
