#!/bin/bash
# Runs a test program in a copy of the build's Wine prefix whose screen is at
# another DPI, on a display of its own. The DPI is read when a prefix starts,
# so the copy is made afresh and set before any wineserver opens it.
#   run-at-dpi.sh BUILD_DIR DPI program [arguments...]
# POMEREL_SCREEN gives the display's size (1024x768).
set -e
BUILD_DIR="$(cd "$1" && pwd)"; DPI="$2"; shift 2
here="$(dirname "$0")"
. "$here/wine-env.sh"
"$here/wine-prefix.sh" "$BUILD_DIR"
prefix="$BUILD_DIR/dpi/$DPI-$$.prefix"
rm -rf "$prefix"; mkdir -p "$(dirname "$prefix")"
cp -a "$WINEPREFIX" "$prefix"
trap 'rm -rf "$prefix"' EXIT
hex=$(printf '%08x' "$DPI")
sed -i '/^\[Control Panel\\\\Desktop\] /{n;s/$/\n"LogPixels"=dword:'"$hex"'/}' "$prefix/user.reg"
set +e
POMEREL_WINEPREFIX="$prefix" POMEREL_TEST_DPI="$DPI" "$here/with-display.sh" "$BUILD_DIR" \
    "${POMEREL_SCREEN:-1024x768}" -- wine "$@"
