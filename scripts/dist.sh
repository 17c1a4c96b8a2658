#!/bin/bash
# Packs the plug-in in the layout installer authors expect:
#   Plugins/x86-ansi/Pomerel.dll, Plugins/x86-unicode/Pomerel.dll (when built),
#   Include/Pomerel.nsh, Examples/Pomerel/, Docs/Pomerel/README
set -e
BUILD_DIR="$(cd "$1" && pwd)"
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
stage="$BUILD_DIR/dist/Pomerel"
rm -rf "$BUILD_DIR/dist"; mkdir -p "$stage"
for flavour in x86-ansi x86-unicode; do
    if [ -f "$BUILD_DIR/$flavour/Pomerel.dll" ]; then
        mkdir -p "$stage/Plugins/$flavour"
        cp "$BUILD_DIR/$flavour/Pomerel.dll" "$stage/Plugins/$flavour/"
    fi
done
mkdir -p "$stage/Include" "$stage/Examples/Pomerel" "$stage/Docs/Pomerel"
cp "$ROOT/Include/Pomerel.nsh" "$stage/Include/"
cp -r "$ROOT/examples/." "$stage/Examples/Pomerel/"
cp "$ROOT/docs/README" "$stage/Docs/Pomerel/README"
(cd "$stage" && rm -f ../Pomerel.zip && zip -qr ../Pomerel.zip .)
echo "$BUILD_DIR/dist/Pomerel.zip:"
unzip -l "$BUILD_DIR/dist/Pomerel.zip" | awk 'NR > 3 && $4 != "" { print "  " $4 }' | head -40
