#!/bin/bash
# Packs the plug-in in the layout installer authors expect, as
# build/dist/Pomerel-VERSION.zip:
#   Plugins/x86-ansi/Pomerel.dll, Plugins/x86-unicode/Pomerel.dll,
#   Include/Pomerel.nsh, Examples/Pomerel/, Docs/Pomerel/README,
#   LICENSE, CHANGELOG.md
# The version is the one in the file VERSION, which the DLLs' version
# resource is built from.
#   dist.sh BUILD_DIR [OUT_DIR]     (OUT_DIR: BUILD_DIR/dist)
set -e
BUILD_DIR="$(cd "$1" && pwd)"
OUT_DIR="${2:-$BUILD_DIR/dist}"
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
version=$(head -n 1 "$ROOT/VERSION")
[[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "no version in VERSION"; exit 1; }
name="Pomerel-$version"
rm -rf "$OUT_DIR"; mkdir -p "$OUT_DIR"
OUT_DIR="$(cd "$OUT_DIR" && pwd)"
stage="$OUT_DIR/$name"
mkdir -p "$stage"
for flavour in x86-ansi x86-unicode; do
    [ -f "$BUILD_DIR/$flavour/Pomerel.dll" ] || { echo "missing $BUILD_DIR/$flavour/Pomerel.dll: run make build"; exit 1; }
    mkdir -p "$stage/Plugins/$flavour"
    cp "$BUILD_DIR/$flavour/Pomerel.dll" "$stage/Plugins/$flavour/"
done
mkdir -p "$stage/Include" "$stage/Examples/Pomerel" "$stage/Docs/Pomerel"
cp "$ROOT/Include/Pomerel.nsh" "$stage/Include/"
cp -r "$ROOT/examples/." "$stage/Examples/Pomerel/"
cp "$ROOT/docs/README" "$stage/Docs/Pomerel/README"
cp "$ROOT/LICENSE" "$ROOT/CHANGELOG.md" "$stage/"
(cd "$stage" && zip -qr "../$name.zip" .)
rm -rf "$stage"
echo "$OUT_DIR/$name.zip:"
unzip -l "$OUT_DIR/$name.zip" | awk 'NR > 3 && $4 != "" { print "  " $4 }'
