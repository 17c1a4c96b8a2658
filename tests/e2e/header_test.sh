#!/bin/bash
# Include/Pomerel.nsh in a real installer: each macro passes its arguments in
# reading order and leaves the stack as it was; by hand, each export leaves
# what it documents. The four dialogs are answered from the keyboard.
. "$(dirname "$0")/lib.sh" "$1" header
exe=$(build_installer "$E2E_SRC/header_test.nsi") || exit 1
start_program "$exe"
# The title is the second argument: a dialog found by it got its arguments in order.
for answer in "Version Return" "Running Escape" "DiskSpace Escape" "Warning Return"; do
    read -r name key <<<"$answer"
    if window=$(wait_window "^Header $name\$" 30); then
        wait_focus "$window" 30
        key_until_gone "^Header $name\$" "$key" || { echo "FAIL - dialog Header $name stayed"; E2E_FAILS=$((E2E_FAILS + 1)); }
    else
        echo "FAIL - dialog Header $name not shown"; E2E_FAILS=$((E2E_FAILS + 1))
    fi
done
wait_program "$E2E_PID" 60; rc=$?
result="$E2E_OUT/result.txt"
field() { grep "^$1=" "$result" | cut -d= -f2- | tr -d '\r'; }
expect_eq "installer exit code" 0 "$rc"
expect_eq "macro: InitBkSkin without a window" error "$(field macro.bk.nowindow)"
expect_eq "macro: InitBkSkin, handle before path" sucess "$(field macro.bk)"
expect_eq "macro: Enter answers the version dialog" OK "$(field macro.version)"
expect_eq "macro: Esc answers the running dialog" CANCEL "$(field macro.running)"
expect_eq "macro: Esc answers the disk-space dialog" CANCEL "$(field macro.diskspace)"
expect_eq "macro: Enter answers the warning dialog" OK "$(field macro.warning)"
expect_eq "macros keep \$0" kept "$(field macro.zero)"
expect_eq "\$0 as the output variable" error "$(field macro.out0)"
# The prefix runs at 96 DPI; dialog_dpi and example_dpi see the others.
expect_eq "macro: GetDpi" 96 "$(field macro.dpi)"
expect_eq "macro: Scale at 96 keeps 500, 23 and 1" "500 23 1" "$(field macro.scaled)"
expect_eq "macros leave the stack as it was" "bottom|" "$(field macro.stack)"
expect_eq "by hand: InitBkSkin without a window leaves the path" "error|unused.png|bottom|" "$(field hand.bk.nowindow)"
expect_eq "by hand: SetProgressSkin without a window leaves both paths" "track.png|fill.png|bottom|" \
    "$(field hand.progress.nowindow)"
check "by hand: Link without a window leaves the function address" \
    grep -Eq '^hand.link.nowindow=[0-9]+\|bottom\|' "$result"
expect_eq "by hand: SetBtnSkin takes both values" "bottom|" "$(field hand.button)"
expect_eq "by hand: InitBkSkin answers on top" "sucess|bottom|" "$(field hand.bk)"
expect_eq "by hand: GetDpi pushes one answer" "96|bottom|" "$(field hand.dpi)"
expect_eq "by hand: SetAccName takes both values and pushes nothing" "bottom|" "$(field hand.accname)"
finish
