#!/bin/bash
# The sample installer, walked through as make demo does: every page and its
# dialog answered with Enter, files installed, exit code 0.
. "$(dirname "$0")/lib.sh" "$1" example
exe="$E2E_OUT/PomerelExample.exe"
unicode=false; [ "$E2E_FLAVOUR" = x86-unicode ] && unicode=true
makensis -V2 -DPLUGIN_DIR="$E2E_BUILD/$E2E_FLAVOUR" -DPLUGIN_FLAVOUR="$E2E_FLAVOUR" -DUNICODE_INSTALLER=$unicode \
    -DINCLUDE_DIR="$E2E_ROOT/Include" -DOUT_FILE="$exe" \
    "$E2E_ROOT/examples/Example.nsi" >"$E2E_OUT/makensis.log" 2>&1 || { cat "$E2E_OUT/makensis.log"; exit 1; }
instdir="$(winepath_u 'C:\users\'"$(whoami)"'\Temp\PomerelExample')"
rm -rf "$instdir"
"$E2E_ROOT/scripts/demo-walk.sh" "$E2E_OUT" >"$E2E_OUT/walk.log" 2>&1; rc=$?
cat "$E2E_OUT/walk.log"
expect_eq "installer exit code" 0 "$rc"
check "a screenshot of each of the four pages and the dialog" test "$(ls "$E2E_OUT"/page-*.png | wc -l)" -ge 5
check "the dialog's answer let the install go on (12 files)" test -f "$instdir/file12.txt"
finish
