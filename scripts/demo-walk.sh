#!/bin/bash
# Walks a sample installer on the current display as a user would: every page
# and every dialog, with the mouse where the sample has something to click
# and Enter elsewhere. Saves a screenshot of each step (OUT/NN-step.png) and,
# for the installer's window, what its controls are (OUT/NN-step.txt, from
# tests/window_report.exe when it is built).
#   demo-walk.sh OUT EXE example|modernui
# The points clicked are those of the sample's 96 DPI layout, scaled to the
# window's width: the samples lay themselves out by DPI.
# Runs inside scripts/with-display.sh, which sets DISPLAY and Wine up. The
# installer's language follows LC_ALL (zh_CN.UTF-8: Simplified Chinese).
OUT="$1" EXE="$2" SAMPLE="$3"
BUILD="${POMEREL_BUILD_DIR:-$(cd "$(dirname "$0")/.." && pwd)/build}"
REPORT="$BUILD/tests/window_report.exe"
RECTS="$BUILD/tests/window_rects.exe"
ACC="$BUILD/tests/acc_walk.exe"
case "$SAMPLE" in
    example) MAIN="Pomerel Example Setup" DIALOG="Pomerel Example" WIDTH96=500 ;;
    modernui) MAIN="Pomerel Modern UI " DIALOG="Pomerel Modern UI" WIDTH96=0 ;;
    *) echo "demo-walk.sh: unknown sample $SAMPLE"; exit 2 ;;
esac
mkdir -p "$OUT"
wine "$EXE" >"$OUT/installer.log" 2>&1 &
pid=$!
step=0

fail() { echo "walk: $*"; kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; exit 1; }

# The X window of the installer's main window or of its message dialog.
main_window() { xdotool search --onlyvisible --name "^$MAIN" 2>/dev/null | head -1; }
dialog_window() { xdotool search --onlyvisible --name "^$DIALOG\$" 2>/dev/null | head -1; }

wait_for() {  # wait_for main|dialog|gone:DIALOG_ID SECONDS
    local i id
    for ((i = 0; i < $2 * 10; i++)); do
        kill -0 "$pid" 2>/dev/null || return 1
        case "$1" in
            main) id=$(main_window); [ -n "$id" ] && return 0 ;;
            dialog) id=$(dialog_window); [ -n "$id" ] && return 0 ;;
            gone:*) xdotool search --onlyvisible --name "^$DIALOG\$" 2>/dev/null | grep -qx "${1#gone:}" || return 0 ;;
        esac
        sleep 0.1
    done
    return 1
}

# snap NAME: let the window paint, then a screenshot and the control report.
snap() {
    sleep 1
    step=$((step + 1))
    local name
    name=$(printf '%02d-%s' "$step" "$1")
    import -window root "$OUT/$name.png" 2>/dev/null
    if [ -f "$REPORT" ]; then
        wine "$REPORT" "$MAIN" "$(winepath -w "$OUT/$name.txt" 2>/dev/null)" >/dev/null 2>&1
    fi
    # What a screen reader reads of the window (OUT/NN-step.acc), and of a
    # message dialog that is up (OUT/NN-step.dialog.acc).
    if [ -f "$ACC" ]; then
        wine "$ACC" walk "$MAIN" "$(winepath -w "$OUT/$name.acc" 2>/dev/null)" >/dev/null 2>&1
        [ -n "$(dialog_window)" ] &&
            wine "$ACC" walk "$DIALOG" "$(winepath -w "$OUT/$name.dialog.acc" 2>/dev/null)" >/dev/null 2>&1
    fi
    # Where a message dialog is, if one is up.
    if [ -f "$RECTS" ] && [ -n "$(dialog_window)" ]; then
        wine "$RECTS" "$DIALOG" "$(winepath -w "$OUT/$name.rects" 2>/dev/null)" >/dev/null 2>&1
    fi
    echo "screenshot $name"
}

key() {  # key KEY WINDOW: to the window, which the user has in front
    local i
    xdotool windowactivate --sync "$2" 2>/dev/null || xdotool windowfocus "$2" 2>/dev/null
    # A key goes where the focus is: to the window once it has it.
    for ((i = 0; i < 20; i++)); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$2" ] && break
        sleep 0.1
    done
    xdotool key "$1"
}

# click X Y: at a point of the main window (its own pixels: no frame), in
# the 96 DPI layout.
click() {
    local id x y
    id=$(main_window)
    eval "$(xdotool getwindowgeometry --shell "$id")"
    x=$((X + $1 * WIDTH / WIDTH96)) y=$((Y + $2 * WIDTH / WIDTH96))
    xdotool mousemove "$x" "$y" sleep 0.3 click 1
}

# refocus WINDOW: the X focus to the root window and back to WINDOW, as a
# user clicking elsewhere and back would. Keys to the main window right after
# a dialog closed were seen lost three times in a row on a loaded machine
# while the X focus stayed on it; the retries below go through this first.
refocus() {
    local root
    root=$(xdotool search --maxdepth 0 --name "" 2>/dev/null | head -1)
    [ -n "$root" ] && timeout 5 xdotool windowfocus --sync "$root" 2>/dev/null
    timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null
    sleep 0.5
}

# dialog NAME [KEY]: a message dialog comes up; shot, answered with KEY
# (Return), again while that dialog stays: on a loaded machine a key sent as
# the focus moves to a window can be lost (the dialog had the focus on its
# button, and stayed).
dialog() {
    wait_for dialog 15 || fail "no $1 dialog"
    snap "$1"
    local id try
    id=$(dialog_window)
    for try in 1 2 3; do
        [ "$try" -gt 1 ] && { echo "walk: the $1 dialog stayed: ${2:-Return} again"; refocus "$id"; }
        key "${2:-Return}" "$id"
        wait_for "gone:$id" 5 && return 0
    done
    fail "the $1 dialog did not close"
}

next() { key Return "$(main_window)"; }

# ask KEY: KEY to the main window until a message dialog comes up. A key sent
# while the window is being made active again after a dialog can be lost.
ask() {
    local try
    for try in 1 2 3; do
        [ "$try" -gt 1 ] && { echo "walk: no dialog yet: $1 again"; refocus "$(main_window)"; }
        key "$1" "$(main_window)"
        wait_for dialog 5 && return 0
    done
    return 1
}

# The link's centre, from the report of the last step: the last static text
# of the page, which the sample creates last.
link_point() {
    awk '$1 == 2 && $2 == "Static" { x = int(($4 + $6) / 2); y = int(($5 + $7) / 2) } END { print x, y }' \
        "$OUT/$(printf '%02d' "$step")-$1.txt" | tr -d '\r'
}

# control_point ID STEP: the centre of the main window's control ID, from the
# report of that step.
control_point() {
    awk -v id="$1" '$1 == 1 && $3 == id { print int(($4 + $6) / 2), int(($5 + $7) / 2) }' \
        "$OUT/$(printf '%02d' "$step")-$2.txt" | tr -d '\r'
}

walk_example() {
    snap welcome
    click 60 192                     # the link: it writes a line under itself
    snap welcome-link
    click 483 20                     # the window's own close box: Cancel
    dialog warning-dialog Escape     # "Go on"
    ask Return
    dialog version-dialog
    snap folder
    next
    dialog running-dialog
    dialog diskspace-dialog
    sleep 4                          # the install page runs to its end
    snap install
    next
    snap finish
    next
}

walk_modernui() {
    snap welcome
    local point
    point=$(link_point welcome)
    xdotool mousemove $point sleep 0.3 click 1
    dialog link-dialog
    # The focus came back to the link, which Enter runs again as a focused
    # push button: Next with the mouse.
    point=$(control_point 1 link-dialog)
    if [ -n "$point" ]; then xdotool mousemove $point sleep 0.3 click 1; else next; fi
    snap licence
    ask Escape                       # Cancel: the sample asks with its own dialog
    dialog quit-dialog Escape        # and stays
    next; snap directory
    next; snap components
    next; sleep 4; snap install
    next; snap finish
    next
}

wait_for main 60 || fail "the installer's window did not show"
"walk_$SAMPLE"
for ((i = 0; i < 150; i++)); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$pid" 2>/dev/null; then
    fail "the installer did not finish"
fi
wait "$pid"; rc=$?
echo "installer exit code $rc; screenshots in $OUT"
exit $rc
