#!/bin/bash
# At 150 % (LogPixels 144) the dialogs grow with the installer: 503 x 287,
# centred, every rectangle and font scaled, every skinned control and icon
# covering its grown rectangle. The DPI is read when a prefix starts, so this
# runs in a copy of the prefix on a display of its own (dialog_dpi_run.sh).
. "$(dirname "$0")/lib.sh" "$1" dialog_dpi
prefix="$E2E_BUILD/e2e/$E2E_FLAVOUR/dialog_dpi.prefix"
rm -rf "$prefix"
cp -a "$WINEPREFIX" "$prefix"
# Written before any wineserver has the copy open.
sed -i '/^\[Control Panel\\\\Desktop\] /{n;s/$/\n"LogPixels"=dword:00000090/}' "$prefix/user.reg"
POMEREL_WINEPREFIX="$prefix" "$E2E_ROOT/scripts/with-display.sh" "$E2E_BUILD" -- \
    bash "$E2E_SRC/dialog_dpi_run.sh" "$E2E_BUILD" >"$E2E_OUT/run.log" 2>&1
rc=$?
cat "$E2E_OUT/run.log"
expect_eq "the run at 144 DPI" 0 "$rc"
rm -rf "$prefix"
finish
