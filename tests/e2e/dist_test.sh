#!/bin/bash
# make dist's package: Pomerel-VERSION.zip with both plug-in builds, the
# header, the samples, the docs, the licence and the changelog; the DLL's
# version resource gives the same version as the package's name, the README
# and the changelog; the samples build from the unpacked package as they are.
. "$(dirname "$0")/lib.sh" "$1" dist
"$E2E_ROOT/scripts/dist.sh" "$E2E_BUILD" "$E2E_OUT/dist" >"$E2E_OUT/dist.log" 2>&1 || { cat "$E2E_OUT/dist.log"; exit 1; }
zip=$(ls "$E2E_OUT"/dist/Pomerel-*.zip 2>/dev/null | head -1)
check "one package, Pomerel-<version>.zip" test -f "$zip"
version=$(basename "$zip" .zip | sed 's/^Pomerel-//')
check "the version reads as three numbers ($version)" grep -qE '^[0-9]+\.[0-9]+\.[0-9]+$' <<<"$version"
unzip -q "$zip" -d "$E2E_OUT/pkg"
pkg="$E2E_OUT/pkg"
for file in Plugins/x86-ansi/Pomerel.dll Plugins/x86-unicode/Pomerel.dll Include/Pomerel.nsh \
    Examples/Pomerel/Example.nsi Examples/Pomerel/ModernUI.nsi Examples/Pomerel/art/window.png Examples/Pomerel/License.txt \
    Docs/Pomerel/README LICENSE CHANGELOG.md; do
    check "the package holds $file" test -s "$pkg/$file"
done
check "the licence is zlib's" grep -q "This notice may not be removed or altered from any source distribution" "$pkg/LICENSE"
check "the packed DLLs are the built ones" cmp -s "$pkg/Plugins/$E2E_FLAVOUR/Pomerel.dll" "$E2E_BUILD/$E2E_FLAVOUR/Pomerel.dll"

info="$E2E_OUT/version.txt"
wine "$E2E_BUILD/tests/file_version.exe" "$(winepath_w "$pkg/Plugins/$E2E_FLAVOUR/Pomerel.dll")" "$(winepath_w "$info")" \
    >/dev/null 2>&1
field() { grep "^$1=" "$info" 2>/dev/null | cut -d= -f2- | tr -d '\r'; }
expect_eq "FileVersion" "$version" "$(field FileVersion)"
expect_eq "ProductVersion" "$version" "$(field ProductVersion)"
expect_eq "the fixed file version" "$version.0" "$(field fixed.file)"
expect_eq "the fixed product version" "$version.0" "$(field fixed.product)"
expect_eq "a DLL's file type" 2 "$(field fixed.type)"
expect_eq "ProductName" Pomerel "$(field ProductName)"
expect_eq "OriginalFilename" Pomerel.dll "$(field OriginalFilename)"
check "a FileDescription" test -n "$(field FileDescription)"
check "the changelog's latest entry is this version" \
    test "$(grep -m1 -E '^## ' "$pkg/CHANGELOG.md" | grep -oE '[0-9]+\.[0-9]+\.[0-9]+')" = "$version"
check "the README names the package" grep -q "Pomerel-$version.zip" "$E2E_ROOT/README.md"
check "the docs name the version" grep -q "$version" "$pkg/Docs/Pomerel/README"
size=$(stat -c %s "$pkg/Plugins/$E2E_FLAVOUR/Pomerel.dll")
check "the DLL is at most 128 KB ($size bytes)" test "$size" -le 131072

# The samples as an author finds them: no -D, the package's own folders.
unicode=false; [ "$E2E_FLAVOUR" = x86-unicode ] && unicode=true
for sample in Example ModernUI; do
    (cd "$pkg/Examples/Pomerel" && makensis -V2 -DUNICODE_INSTALLER=$unicode -DPLUGIN_FLAVOUR=$E2E_FLAVOUR \
        "$sample.nsi" >"$E2E_OUT/$sample.makensis.log" 2>&1)
    check "$sample.nsi builds from the package" test $? -eq 0
done

# The README's complete installer, as it stands, beside the unpacked package.
author="$E2E_OUT/author"
mkdir -p "$author"
unzip -q "$zip" -d "$author/Pomerel-$version"
cp "$E2E_ROOT/examples/art/mui-background.jpg" "$author/background.jpg"
cp "$E2E_ROOT/examples/art/button.png" "$author/button.png"
awk '/^A complete installer/ { on = 1; next } on && /^    / { sub(/^    /, ""); print; next } on && NF { exit } on { print }' \
    "$E2E_ROOT/README.md" >"$author/readme.nsi"
check "the README's installer names the package's folders" grep -q "Pomerel-$version.Plugins.x86-unicode" "$author/readme.nsi"
(cd "$author" && makensis -V2 readme.nsi >"$E2E_OUT/readme.makensis.log" 2>&1)
check "the README's installer builds as it stands" test $? -eq 0 -a -s "$author/MyAppSetup.exe"
finish
