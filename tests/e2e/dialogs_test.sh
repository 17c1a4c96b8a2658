#!/bin/bash
# A real installer shows the four message dialogs from a page; the mouse and
# keys answer them; the answers the script pops land in a file.
. "$(dirname "$0")/lib.sh" "$1" dialogs
convert -size 335x191 gradient:'#1d4f91-#8fb4e0' "$E2E_OUT/bg.png"
exe=$(build_installer "$E2E_SRC/dialogs_test.nsi" -DBG="$(winepath_w "$E2E_OUT/bg.png")") || exit 1
# Code page 936, as on the systems these dialogs are made for: the built-in
# Chinese captions show as such in the screenshots.
LC_ALL=zh_CN.UTF-8 start_program "$exe"

# Dialog 335 x 191 centred on the 1024 x 768 display: its corner is (344, 288).
left="524 446"; right="615 446"; close="657 307"
answer() {  # answer TITLE NAME XDOTOOL-ARGS...
    local title="$1" name="$2"; shift 2
    if wait_window "^$title\$" 30 >/dev/null; then
        shot_settled "$name" 30
        xdotool "$@"
        echo "ok   - $title shown (screenshot $name.png)"; E2E_PASSES=$((E2E_PASSES + 1))
    else
        echo "FAIL - $title not shown"; E2E_FAILS=$((E2E_FAILS + 1))
    fi
}
answer "PomerelDlg Version" version mousemove $left sleep 0.2 click 1
answer "PomerelDlg Running" running mousemove $right sleep 0.2 click 1
answer "PomerelDlg DiskSpace" diskspace key Escape
answer "PomerelDlg Warning" warning mousemove $close sleep 0.2 click 1

wait_program "$E2E_PID" 60; rc=$?
result="$E2E_OUT/answers.txt"
expect_eq "installer exit code" 0 "$rc"
expect_eq "left button" "version=OK" "$(grep version= "$result" | tr -d '\r')"
expect_eq "right button" "running=CANCEL" "$(grep running= "$result" | tr -d '\r')"
expect_eq "Esc" "diskspace=CANCEL" "$(grep diskspace= "$result" | tr -d '\r')"
expect_eq "close box" "warning=CANCEL" "$(grep warning= "$result" | tr -d '\r')"
expect_eq "the fourth value stays under the warning's answer" "below=below" "$(grep below= "$result" | tr -d '\r')"
finish
