#!/bin/bash
# The custom-window sample, walked as make demo walks it: every page and the
# four dialogs, the link, the window's own close box (Cancel, then "Go on"),
# the install; then, by pixels, no stock grey and no clipped text on any
# page; the minimise box; the files installed, exit code 0.
. "$(dirname "$0")/lib.sh" "$1" example
. "$E2E_SRC/sample_checks.sh"
walk_sample example "$E2E_ROOT/examples/Example.nsi" PomerelExample
expect_eq "installer exit code" 0 "$walk_rc"
for shot in 01-welcome 02-welcome-link 03-warning-dialog 04-version-dialog 05-folder 06-running-dialog \
    07-diskspace-dialog 08-install 09-finish; do
    check "a screenshot of $shot" test -s "$E2E_OUT/walk/$shot.png"
done
check "the dialogs' answers let the install go on (12 files)" test -f "$instdir/file12.txt"

# The window is its image: no caption or border, the image's size.
size=$(awk '$1 == 0 { print $6 - $4 "x" $7 - $5; exit }' "$E2E_OUT/walk/01-welcome.txt")
expect_eq "the window is its background's size" 500x360 "$size"
check "the link ran its function" grep -q "The link ran a script function (1)." "$E2E_OUT/walk/02-welcome-link.txt"
# What a screen reader reads (scripts/demo-walk.sh): the window's own boxes
# by the names the sample gives them on every page, the link as a link, the
# dialogs as dialogs named by their title, the bar by its percentage.
for shot in 01-welcome 05-folder 08-install 09-finish; do
    check "$shot: the boxes are named" grep -q '|Minimize|43|.*|Press' "$E2E_OUT/walk/$shot.acc"
    check "$shot: the close box is named" grep -q '|Close|43|.*|Press' "$E2E_OUT/walk/$shot.acc"
done
check "the link reads as a link" grep -q '|30|00[0-9a-f]*||Jump' "$E2E_OUT/walk/01-welcome.acc"
for shot in 03-warning-dialog 04-version-dialog 06-running-dialog 07-diskspace-dialog; do
    check "$shot: a dialog named by its title" grep -q '^0|#32770|0|1|Pomerel Example|18|' "$E2E_OUT/walk/$shot.dialog.acc"
    check "$shot: its close box is named" grep -q '^1|Button|1003|1|Close|43|' "$E2E_OUT/walk/$shot.dialog.acc"
done
check "the bar reads as a progress bar with its percentage" \
    grep -q '|msctls_progress32|1004|1||48|[0-9a-f]*|[0-9]*%|' "$E2E_OUT/walk/08-install.acc"
# Only the folder's text box and the install details are stock controls.
check_pages 'Edit|SysListView32' '.' 01-welcome 02-welcome-link 05-folder 08-install 09-finish

# On a fresh run: the window is dragged by its painted page, and its
# minimise box sends it to the taskbar.
start_program "$exe"
installer=$E2E_PID
if wait_window "^Pomerel Example Setup" 30 >/dev/null; then
    shot_settled .settle 30
    id=$(xdotool search --onlyvisible --name "^Pomerel Example Setup" | head -1)
    eval "$(xdotool getwindowgeometry --shell "$id")"
    x0=$X y0=$Y
    # The move loop drops what comes before it runs: each step once the
    # window shows the one before.
    moved() { eval "$(xdotool getwindowgeometry --shell "$id")"; [ "$((X - x0)) $((Y - y0))" = "$1 $2" ]; }
    xdotool mousemove $((x0 + 200)) $((y0 + 250)) mousedown 1
    xdotool mousemove $((x0 + 220)) $((y0 + 260))
    wait_until 10 moved 20 10
    xdotool mousemove $((x0 + 260)) $((y0 + 290))
    wait_until 30 moved 60 40
    xdotool mouseup 1
    eval "$(xdotool getwindowgeometry --shell "$id")"
    expect_eq "the window moves with a drag on its page" "60 40" "$((X - x0)) $((Y - y0))"
    click_at $((X + 461)) $((Y + 20))
    minimised() {
        wine "$E2E_BUILD/tests/window_report.exe" "Pomerel Example Setup" "$(winepath_w "$E2E_OUT/minimised.txt")" \
            restore >/dev/null 2>&1
        grep -q iconic=1 "$E2E_OUT/minimised.txt" 2>/dev/null
    }
    wait_until 30 minimised
fi
expect_eq "the minimise box minimises the window" "iconic=1" "$(grep iconic= "$E2E_OUT/minimised.txt" 2>/dev/null | tr -d '\r')"
kill "$installer" 2>/dev/null; wait "$installer" 2>/dev/null
finish
