#!/bin/bash
# An accessibility client in a process of its own (tests/acc_walk.exe) reads
# the same installer built stock and skinned: every control whose skin keeps
# the stock look reads alike, page by page; the link, the named image box,
# the message dialog and the bar tell what they are; the link's default action
# runs its function; the bar raises a value change for each percentage it
# paints, and the dialog an alert.
. "$(dirname "$0")/lib.sh" "$1" accessible
ACC="$E2E_BUILD/tests/acc_walk.exe"
acc() { wine "$ACC" "$@" >/dev/null 2>&1; }
MAIN="Pomerel access Setup"

# field FILE ID N: the Nth |-field of the line of control ID, a visible one
# if there is one.
field() {
    awk -F'|' -v id="$2" -v n="$3" '$3 == id { if ($4 == 1) { print $n; found = 1; exit } if (any == "") any = $n }
        END { if (!found) print any }' "$1" | tr -d '\r'
}
# the line of control ID without its depth
line_of() { awk -F'|' -v id="$2" '$3 == id { sub(/^[0-9]+\|/, ""); print; exit }' "$1" | tr -d '\r'; }

dialog_up() { acc walk "Pomerel access" "$(winepath_w "$1")" && grep -q "Options are not ready" "$1"; }
dialog_gone() { ! dialog_up "$1.after"; }

run_mode() {  # run_mode stock|skin [makensis defines]
    local mode=$1 exe pid events_pid; shift
    exe=$(build_installer "$E2E_SRC/accessible_test.nsi" "$@") || exit 1
    mv "$exe" "$E2E_OUT/$mode.exe"
    rm -f "$E2E_OUT"/{page,link,install,done}.txt
    start_program "$E2E_OUT/$mode.exe"
    pid=$E2E_PID
    wait_file "$E2E_OUT/page.txt" 30
    wait_window "^$MAIN" 30 >/dev/null
    shot_settled "$mode.page" 30
    acc walk "$MAIN" "$(winepath_w "$E2E_OUT/$mode.page.txt")"
    # The events of the rest of the run, heard in another process.
    wine "$ACC" events 40000 "$(winepath_w "$E2E_OUT/$mode.events.txt")" >/dev/null 2>&1 &
    events_pid=$!
    wait_until 30 grep -q ready "$E2E_OUT/$mode.events.txt"
    if [ "$mode" = skin ]; then
        local link
        link=$(awk -F'|' '$6 == 30 { print $3; exit }' "$E2E_OUT/$mode.page.txt")
        check "the link's default action is taken by a client in another process" acc act "$MAIN" "$link"
        check "and runs its function" wait_file "$E2E_OUT/link.txt" 20
    fi
    xdotool key alt+o
    check "$mode: the Options dialog shows" wait_until 30 dialog_up "$E2E_OUT/$mode.dialog.txt"
    xdotool key Escape
    wait_until 30 dialog_gone "$E2E_OUT/$mode.dialog.txt"
    xdotool key alt+i
    check "$mode: the install ran" wait_file "$E2E_OUT/done.txt" 60
    shot_settled "$mode.inst" 30
    acc walk "$MAIN" "$(winepath_w "$E2E_OUT/$mode.inst.txt")"
    kill "$events_pid" 2>/dev/null; wait "$events_pid" 2>/dev/null
    xdotool key Return
    wait_program "$pid" 30 || { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
}

run_mode stock
run_mode skin -DSKIN

s="$E2E_OUT/stock.page.txt" k="$E2E_OUT/skin.page.txt"
link=$(awk -F'|' '$6 == 30 { print $3; exit }' "$k")
box=$(awk -F'|' '$5 == "Close" { print $3; exit }' "$k")
check "the walks found the page's five controls" test -n "$link" -a -n "$box"
# Every window but the link and the box reads as the stock installer's.
strip() { awk -F'|' -v a="$link" -v b="$box" '$3 != a && $3 != b' "$1" | tr -d '\r'; }
expect_eq "the page's other controls and the background read as stock" "$(strip "$s")" "$(strip "$k")"
expect_eq "the checked box reads as the stock one" "$(line_of "$s" 1201)" "$(line_of "$k" 1201)"
expect_eq "the link: name, role link, default action" "Visit the site|30|Jump" \
    "$(field "$k" "$link" 5)|$(field "$k" "$link" 6)|$(field "$k" "$link" 9)"
expect_eq "the image box: its SetAccName name, a push button, Press" "Close|43|Press" \
    "$(field "$k" "$box" 5)|$(field "$k" "$box" 6)|$(field "$k" "$box" 9)"

d="$E2E_OUT/skin.dialog.txt"
expect_eq "the dialog: role dialog, named by its title" "18|Pomerel access" \
    "$(awk -F'|' '$1 == 0 { print $6 "|" $5 }' "$d" | tr -d '\r')"
expect_eq "its close box is named" "Close|43" "$(field "$d" 1003 5)|$(field "$d" 1003 6)"
expect_eq "its minimise box is named" "Minimize|43" "$(field "$d" 1002 5)|$(field "$d" 1002 6)"
expect_eq "its icon is a graphic with no name" "|40" \
    "$(awk -F'|' '$1 == 1 && $4 == 1 && ($3 == 1004 || $3 == 1009) { print $5 "|" $6 }' "$d" | tr -d '\r')"
check "its message reads as a text" grep -q "|1005|1|Options are not ready|" "$d"

si="$E2E_OUT/stock.inst.txt" ki="$E2E_OUT/skin.inst.txt"
strip_bar() { awk -F'|' '$3 != 1004' "$1" | tr -d '\r'; }
expect_eq "the install page but its bar reads as stock" "$(strip_bar "$si")" "$(strip_bar "$ki")"
expect_eq "the bar: role progress bar, value what it paints" "48|100%" "$(field "$ki" 1004 6)|$(field "$ki" 1004 8)"

ke="$E2E_OUT/skin.events.txt"
values=$(awk -F'|' '$1 == "800e" && $2 == "msctls_progress32" { print $6 }' "$ke" | tr -d '\r')
steps=$(echo "$values" | grep -c '%$')
check "the bar raised value changes ($steps)" test "$steps" -gt 10
# The client reads each value when it takes the event, later than the step
# that raised it; the in-process test counts them exactly.
expect_eq "each value read is a percentage" "$steps" "$(echo "$values" | grep -c '^[0-9]\{1,3\}%$')"
check "the dialog raised an alert" grep -q "^0002|#32770|" "$ke"
# What Wine's stock controls raise, for the record.
echo "note - stock run: $(grep -c '^800e|msctls_progress32' "$E2E_OUT/stock.events.txt") bar value changes," \
    "$(grep -c '^0002|' "$E2E_OUT/stock.events.txt") alerts"
finish
