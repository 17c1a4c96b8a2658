#!/bin/bash
# Builds the two samples (Unicode installers against the Unicode build) and
# runs them. With no display it runs them in its own Xvfb, walks through
# every page and dialog and saves the screenshots to build/demo/:
#   build/demo/example/         examples/Example.nsi, the custom window
#   build/demo/modernui-en/     examples/ModernUI.nsi in English
#   build/demo/modernui-zh/     the same in Simplified Chinese
set -e
BUILD_DIR="$(cd "$1" && pwd)"
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
OUT="$BUILD_DIR/demo"
rm -rf "$OUT"; mkdir -p "$OUT"
for sample in Example ModernUI; do
    makensis -V2 -DPLUGIN_DIR="$BUILD_DIR/x86-unicode" -DINCLUDE_DIR="$ROOT/Include" \
        -DOUT_FILE="$OUT/Pomerel$sample.exe" "$ROOT/examples/$sample.nsi" >"$OUT/makensis-$sample.log" 2>&1 \
        || { cat "$OUT/makensis-$sample.log"; exit 1; }
    echo "built $OUT/Pomerel$sample.exe"
done

if [ -n "${DISPLAY:-}" ] && [ -z "${POMEREL_DEMO_HEADLESS:-}" ]; then
    . "$ROOT/scripts/wine-env.sh"
    "$ROOT/scripts/wine-prefix.sh" "$BUILD_DIR"
    wine "$OUT/PomerelExample.exe"
    exec wine "$OUT/PomerelModernUI.exe"
fi
exec "$ROOT/scripts/with-display.sh" "$BUILD_DIR" -- bash -c '
    walk="$1/scripts/demo-walk.sh" out="$2"
    LC_ALL=C.UTF-8 "$walk" "$out/example" "$out/PomerelExample.exe" example || exit 1
    LC_ALL=C.UTF-8 "$walk" "$out/modernui-en" "$out/PomerelModernUI.exe" modernui || exit 1
    LC_ALL=zh_CN.UTF-8 "$walk" "$out/modernui-zh" "$out/PomerelModernUI.exe" modernui || exit 1
    echo "screenshots in $out"' demo "$ROOT" "$OUT"
