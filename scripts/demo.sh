#!/bin/bash
# Builds the sample installer and runs it. With no display it runs in its own
# Xvfb, walks through every page with the Enter key and saves a screenshot of
# each page to build/demo/.
set -e
BUILD_DIR="$(cd "$1" && pwd)"
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
OUT="$BUILD_DIR/demo"
rm -rf "$OUT"; mkdir -p "$OUT"
makensis -V2 -DPLUGIN_DIR="$BUILD_DIR/x86-unicode" -DINCLUDE_DIR="$ROOT/Include" -DOUT_FILE="$OUT/PomerelExample.exe" \
    "$ROOT/examples/Example.nsi" >"$OUT/makensis.log" 2>&1 || { cat "$OUT/makensis.log"; exit 1; }
echo "built $OUT/PomerelExample.exe"

if [ -n "${DISPLAY:-}" ] && [ -z "${POMEREL_DEMO_HEADLESS:-}" ]; then
    . "$ROOT/scripts/wine-env.sh"
    "$ROOT/scripts/wine-prefix.sh" "$BUILD_DIR"
    exec wine "$OUT/PomerelExample.exe"
fi
exec "$ROOT/scripts/with-display.sh" "$BUILD_DIR" -- "$ROOT/scripts/demo-walk.sh" "$OUT"
