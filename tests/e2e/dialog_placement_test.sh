#!/bin/bash
# The dialog is centred on a 1920 x 1080 primary screen too. A virtual desktop
# on the shared display would change the input of the tests after it, so this
# runs on a display of its own, with a copy of the prefix (one wineserver each).
. "$(dirname "$0")/lib.sh" "$1" dialog_placement
cp -a "$WINEPREFIX" "$E2E_OUT/prefix"
POMEREL_WINEPREFIX="$E2E_OUT/prefix" "$E2E_ROOT/scripts/with-display.sh" "$E2E_BUILD" 1920x1080 -- \
    wine "$E2E_BUILD/tests/screen_dialog_placement_test.exe" >"$E2E_OUT/run.log" 2>&1
rc=$?
expect_eq "placement test on 1920 x 1080" 0 "$rc"
expect_eq "the screen it ran on" "screen 1920 x 1080: dialog at 792, 444" "$(grep '^screen' "$E2E_OUT/run.log" | tr -d '\r')"
rm -rf "$E2E_OUT/prefix"
finish
