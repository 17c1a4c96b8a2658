#!/bin/bash
# Both samples at 125, 150 and 200 % (LogPixels 120, 144, 192), walked as at
# 100 %: the custom window laid out by the DPI, its dialogs inside it; on
# every page no stock grey where the sample paints, no text that does not
# fit its control, no ink on a text's last column or row. The DPI is read
# when a prefix starts: each runs in a copy of the prefix on a display of its
# own (example_dpi_run.sh).
. "$(dirname "$0")/lib.sh" "$1" example_dpi
for dpi in 120 144 192; do
    prefix="$E2E_BUILD/e2e/$E2E_FLAVOUR/example_dpi.prefix"
    rm -rf "$prefix"
    cp -a "$WINEPREFIX" "$prefix"
    # Written before any wineserver has the copy open.
    sed -i "/^\[Control Panel\\\\\\\\Desktop\] /{n;s/\$/\n\"LogPixels\"=dword:$(printf %08x "$dpi")/}" "$prefix/user.reg"
    POMEREL_DPI=$dpi POMEREL_WINEPREFIX="$prefix" "$E2E_ROOT/scripts/with-display.sh" "$E2E_BUILD" -- \
        bash "$E2E_SRC/example_dpi_run.sh" "$E2E_BUILD" >"$E2E_OUT/run-$dpi.log" 2>&1
    rc=$?
    cat "$E2E_OUT/run-$dpi.log"
    expect_eq "the run at $dpi DPI" 0 "$rc"
    rm -rf "$prefix"
done
finish
