#!/bin/bash
# The keyboard of a system message box on the message dialogs of a real
# installer: the left button has the focus and is the default when a dialog
# opens, Tab goes left button, right button, close box, and Enter or Space
# answers the focused button; Esc and Alt+F4 cancel.
. "$(dirname "$0")/lib.sh" "$1" dialog_keys
convert -size 335x191 gradient:'#1d4f91-#8fb4e0' "$E2E_OUT/bg.png"
exe=$(build_installer "$E2E_SRC/dialog_keys_test.nsi" -DBG="$(winepath_w "$E2E_OUT/bg.png")") || exit 1
if [ "$E2E_FLAVOUR" = x86-ansi ]; then LC_ALL=zh_CN.UTF-8 start_program "$exe"; else start_program "$exe"; fi
helper="$E2E_BUILD/tests/window_rects.exe"

# The dialog's focused control and default button, as "FOCUS DEFAULT".
focus() {
    local out="$E2E_OUT/focus.txt"
    rm -f "$out"
    wine "$helper" "Keys $1" "$(winepath_w "$out")" >/dev/null 2>&1
    grep '^focus=' "$out" 2>/dev/null | tr -d '\r' | sed -E 's/focus=([0-9]+) default=([0-9]+)/\1 \2/'
}

focus_moved() { [ "$(focus 4)" != "$1" ]; }

# number, the keys, the answer
declare -A want what
while read -r number keys answer; do
    want[$number]=$answer what[$number]=$keys
    if ! window=$(wait_window "^Keys $number\$" 30); then
        echo "FAIL - dialog $number not shown"; E2E_FAILS=$((E2E_FAILS + 1)); continue
    fi
    wait_focus "$window" 30
    if [ "$number" = 4 ]; then
        # Tab by Tab (1007 left, 1008 right, 1003 close); the dialog's default
        # id stays the left button's, Enter presses a focused button (5, 6).
        order="$(focus 4)"
        for _ in 1 2 3; do
            before=$(focus 4)
            xdotool key Tab
            wait_until 10 focus_moved "$before"
            order="$order, $(focus 4)"
        done
        expect_eq "fresh, then Tab three times (focus, default id)" "1007 1007, 1008 1007, 1003 1007, 1007 1007" "$order"
        keys=space  # the Tabs are pressed
    fi
    xdotool key --delay 150 ${keys//,/ }
    wait_gone "^Keys $number\$" 30
done <<'KEYS'
1 space OK
2 Return OK
3 Tab,space CANCEL
4 Tab,Tab,Tab,space OK
5 Tab,Return CANCEL
6 Tab,Tab,Return CANCEL
7 Escape CANCEL
8 alt+F4 CANCEL
KEYS
wait_program "$E2E_PID" 60; rc=$?
expect_eq "installer exit code" 0 "$rc"
answers() { tr -d '\r' <"$E2E_OUT/answers.txt" 2>/dev/null | grep "^$1=" | cut -d= -f2; }
for number in 1 2 3 4 5 6 7 8; do
    expect_eq "dialog $number, keys ${what[$number]}" "${want[$number]}" "$(answers $number)"
done
finish
