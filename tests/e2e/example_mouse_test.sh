#!/bin/bash
# The custom-window sample driven with the real mouse and keys at 96 DPI:
# its own minimise and close boxes on every page (welcome, folder, the
# install page while it installs, finish), the pill buttons' hover and
# pressed frames from the art with their soft edges over the window beneath,
# the sample's own colours on screen (link, captions, the bar's percentage,
# the dialogs' texts), the check box and radio pair toggling. A second run
# stops the install with the close box.
. "$(dirname "$0")/lib.sh" "$1" example_mouse
art="$E2E_ROOT/examples/art"
# Install steps long enough (18 s in all) to use the boxes while the sections
# run, on a loaded machine too.
exe=$(build_installer "$E2E_ROOT/examples/Example.nsi" -DSTEP_MS=1500) || exit 1
instdir="$(winepath_u 'C:\users\'"$(whoami)"'\Temp\PomerelExample')"
MAIN="^Pomerel Example Setup" DIALOG="^Pomerel Example\$"

main_id() { xdotool search --onlyvisible --name "$MAIN" 2>/dev/null | head -1; }
origin() {  # sets X Y: the window's top left corner (no frame) on the screen
    eval "$(xdotool getwindowgeometry --shell "$1")"
}
# at X Y: moves the mouse to a point of the 96 DPI layout of the main window.
at() { origin "$(main_id)"; xdotool mousemove $((X + $1)) $((Y + $2)); }
# Moves the mouse off the controls onto the page's right band: a jump from
# outside the window straight onto a control can leave it without its hover.
away() { at 450 200; }
click96() { at "$1" "$2"; xdotool sleep 0.2 click 1; }
press() {  # press KEY NAME_REGEX: the key to the window, once it has the focus
    local id; id=$(wait_window "$2" 20) || return 1
    xdotool windowactivate --sync "$id" 2>/dev/null
    wait_focus "$id" 10
    xdotool key "$1"
}
# key_until KEY NAME_REGEX COMMAND...: the key to the window until COMMAND
# holds (a key can come before the window has the keyboard).
key_until() {
    local key="$1" window="$2" i
    shift 2
    for ((i = 0; i < 5; i++)); do
        press "$key" "$window"
        wait_until 8 "$@" && return 0
    done
    return 1
}
# answer KEY: the key to the message dialog up now until that dialog is gone;
# the next dialog, of the same name, can come up at once.
answer() {
    local id i
    id=$(wait_window "$DIALOG" 20) || return 1
    for ((i = 0; i < 5; i++)); do
        gone "$id" && return 0
        xdotool windowactivate --sync "$id" 2>/dev/null
        wait_focus "$id" 10
        xdotool key "$1"
        wait_until 8 gone "$id" && return 0
    done
    return 1
}
gone() { ! xdotool search --onlyvisible --name "$DIALOG" 2>/dev/null | grep -qx "$1"; }
next_until() { key_until Return "$MAIN" "$@"; }    # Next until COMMAND holds
dialog_up() { xdotool search --onlyvisible --name "$DIALOG" >/dev/null 2>&1; }
snap() { shot_settled "$1" 20; }
# crop SHOT X Y W H: the pixels of a rectangle of the main window's layout.
crop() { convert "$E2E_OUT/$1.png" -crop "$4x$5+$((X + $2))+$((Y + $3))" +repage -depth 8 rgb:- | md5sum; }
# near SHOT X Y W H RRGGBB: the rectangle's pixels within 24 of the colour
# in every channel (text ink, anti-aliased or not).
near() {
    local c=$6
    count_pixels "$E2E_OUT/$1.png" "$((X + $2)) $((Y + $3)) $4 $5" \
        "(r - $((16#${c:0:2})))^2 <= 576 && (g - $((16#${c:2:2})))^2 <= 576 && (b - $((16#${c:4:2})))^2 <= 576"
}
# art_pixel FILE X Y: "r,g,b" of a pixel of the art.
art_pixel() { pixel "$2" "$3" "$art/$1"; }
# shows TEXT: a control of the main window has that text.
shows() {
    wine "$E2E_BUILD/tests/window_report.exe" "Pomerel Example Setup" "$(winepath_w "$E2E_OUT/report.txt")" \
        >/dev/null 2>&1
    grep -q "$1" "$E2E_OUT/report.txt" 2>/dev/null
}
# focused ID: the control with the keyboard focus in the installer's window
# has that id.
focused() {
    wine "$E2E_BUILD/tests/window_rects.exe" "Pomerel Example Setup" "$(winepath_w "$E2E_OUT/rects.txt")" \
        >/dev/null 2>&1
    grep -q "^focus=$1 " "$E2E_OUT/rects.txt" 2>/dev/null
}
minimised() {
    wine "$E2E_BUILD/tests/window_report.exe" "Pomerel Example Setup" "$(winepath_w "$E2E_OUT/minimised.txt")" \
        restore >/dev/null 2>&1
    grep -q iconic=1 "$E2E_OUT/minimised.txt" 2>/dev/null
}
# boxes PAGE: the minimise box minimises (the report restores the window).
minimise_box() {
    rm -f "$E2E_OUT/minimised.txt"
    click96 461 20
    check "$1: the minimise box minimises the window" wait_until 20 minimised
    wait_window "$MAIN" 20 >/dev/null
    away
}
# close_box PAGE: the close box asks with the sample's dialog; "Go on"
# (Escape) keeps the page.
close_box_goes_on() {
    click96 483 20
    check "$1: the close box asks" wait_until 20 dialog_up
    # For the record only: the install page beneath never settles.
    screenshot "$1-close-dialog"
    check "$1: \"Go on\" keeps the installer" answer Escape
    check "$1: the installer goes on" alive
}
# pill_caps SHOT X Y FRAME: the two 13-pixel ends of a pill at X Y (the
# soft edges and the rim) are the art's frame over the window's own image.
pill_caps() {
    convert "$art/window.png" -crop "80x26+$2+$3" +repage \
        \( "$art/button.png" -crop "80x26+0+$(($4 * 26))" +repage \) -compose Over -composite "$E2E_OUT/pill.png"
    # With a 5th argument the button has the focus over a hover or pressed
    # frame: the stock dotted rectangle 3 pixels inside its edge is left out.
    if [ $# -ge 5 ]; then
        convert "$E2E_OUT/pill.png" -fill none -stroke black +antialias -draw "rectangle 3,3 76,22" "$E2E_OUT/pill.png"
    fi
    local side bad=0
    for side in 0 67; do
        if [ $# -ge 5 ]; then
            convert "$E2E_OUT/$1.png" -crop "80x26+$((X + $2))+$((Y + $3))" +repage \
                -fill none -stroke black +antialias -draw "rectangle 3,3 76,22" \
                -crop "13x26+$side+0" +repage "$E2E_OUT/cap-seen.png"
        else
            convert "$E2E_OUT/$1.png" -crop "13x26+$((X + $2 + side))+$((Y + $3))" +repage "$E2E_OUT/cap-seen.png"
        fi
        convert "$E2E_OUT/pill.png" -crop "13x26+$side+0" +repage "$E2E_OUT/cap-art.png"
        bad=$((bad + $(compare -metric AE -fuzz 2% "$E2E_OUT/cap-seen.png" "$E2E_OUT/cap-art.png" null: 2>&1 | cut -d' ' -f1)))
    done
    echo "$bad"
}

xdotool mousemove 0 0
rm -rf "$instdir"
start_program "$exe"
installer=$E2E_PID
wait_window "$MAIN" 60 >/dev/null || { check "the sample's window shows" false; finish; exit 1; }
origin "$(main_id)"
snap welcome
away
# Welcome: the link in its colours, the pill buttons' frames and captions.
check "welcome: the link in its own colour" test "$(near welcome 24 184 250 16 0A7F6F)" -ge 10
at 60 192
check "welcome: the link in its hover colour under the mouse" \
    wait_until 20 eval 'screenshot link-hover; test "$(near link-hover 24 184 250 16 12A58F)" -ge 10'
expect_eq "welcome: Cancel's soft ends over the window at the first paint" 0 "$(pill_caps welcome 20 317 0)"
for i in 1 2 3 4 5; do               # Cancel at 20 317: hovered again and again
    at 60 330
    hover=$(pixel_until $((X + 28)) $((Y + 330)) "$(art_pixel button.png 8 39)" 20)
    away
    pixel_until $((X + 28)) $((Y + 330)) "$(art_pixel button.png 8 13)" 20 >/dev/null
done
expect_eq "welcome: Cancel under the mouse shows the hover frame" "$(art_pixel button.png 8 39)" "$hover"
at 60 330; pixel_until $((X + 28)) $((Y + 330)) "$(art_pixel button.png 8 39)" 20 >/dev/null
screenshot cancel-hover
check "welcome: Cancel's caption in its hover colour" test "$(near cancel-hover 20 317 80 26 FFF1B8)" -ge 5
expect_eq "welcome: Cancel's soft ends over the window after 5 hovers" 0 "$(pill_caps cancel-hover 20 317 1)"
xdotool mousedown 1
expect_eq "welcome: Cancel pressed shows the pressed frame" "$(art_pixel button.png 8 65)" \
    "$(pixel_until $((X + 28)) $((Y + 330)) "$(art_pixel button.png 8 65)" 20)"
screenshot cancel-pressed
check "welcome: Cancel's caption in its pressed colour" test "$(near cancel-pressed 20 317 80 26 D6E6F8)" -ge 5
expect_eq "welcome: Cancel's soft ends over the window while pressed" 0 "$(pill_caps cancel-pressed 20 317 2 focused)"
away; xdotool mouseup 1              # released outside: no click
pixel_until $((X + 28)) $((Y + 330)) "$(art_pixel button.png 8 13)" 20 >/dev/null
snap welcome-after
check "welcome: a press released outside Cancel asks nothing" test -z "$(xdotool search --onlyvisible --name "$DIALOG")"
check "welcome: Cancel's caption in its own colour" test "$(near welcome-after 20 317 80 26 FFFFFF)" -ge 5
# The press gave Cancel the focus, as it gives a stock button: the focused frame.
check "welcome: Cancel has the focus after the press" focused 2
expect_eq "welcome: Cancel's soft ends over the window after hovers and a press" 0 "$(pill_caps welcome-after 20 317 4)"
minimise_box welcome
close_box_goes_on welcome

# The dialogs' texts in the sample's colours (the warning dialog's message
# at 90 82, the title at 12 12; the version dialog's detail at 90 92).
check "the version dialog shows" next_until dialog_up
snap version-dialog
X0=$X Y0=$Y
origin "$(xdotool search --onlyvisible --name "$DIALOG" | head -1)"
DX=$X DY=$Y
check "version dialog: the title in its colour" test "$(near version-dialog 12 12 138 24 FFF1B8)" -ge 10
check "version dialog: the message in its colour" test "$(near version-dialog 90 69 200 23 1F5FAE)" -ge 10
check "version dialog: the detail in its colour" test "$(near version-dialog 90 92 200 36 4A5560)" -ge 10
check "version dialog: no message in the built-in red" test "$(count_pixels "$E2E_OUT/version-dialog.png" \
    "$DX $DY 335 191" 'r >= 180 && g <= 80 && b <= 80')" -eq 0
X=$X0 Y=$Y0
answer Return

# Folder: the check box and the radio pair toggle by the mouse.
check "the folder page shows" wait_until 20 shows "Choose the install folder"
snap folder
# Back, hidden on the first page, shown and captioned again by the installer.
expect_eq "folder: Back's soft ends over the window" 0 "$(pill_caps folder 314 317 0)"
box0=$(crop folder 24 204 16 16) typical0=$(crop folder 24 228 16 16) full0=$(crop folder 24 250 16 16)
click96 31 212; away
check "folder: the check box ticks" wait_until 20 eval 'screenshot folder-1; test "$(crop folder-1 24 204 16 16)" != "$box0"'
click96 31 258; away
check "folder: Full setup is chosen" wait_until 20 eval 'screenshot folder-2; test "$(crop folder-2 24 250 16 16)" = "$typical0"'
expect_eq "folder: Typical setup is no longer chosen" "$full0" "$(crop folder-2 24 228 16 16)"
click96 31 212; away
check "folder: the check box unticks, as it was" wait_until 20 eval 'screenshot folder-3; test "$(crop folder-3 24 204 16 16)" = "$box0"'
minimise_box folder
close_box_goes_on folder
next_until dialog_up
for d in running diskspace; do
    check "the $d dialog shows" wait_until 20 dialog_up
    answer Return
done

# The install page while the sections run.
check "the install page shows" wait_until 20 test -f "$instdir/file1.txt"
check "install: the bar's percentage in its colour" \
    wait_until 20 eval 'screenshot install; test "$(near install 24 80 370 20 123A66)" -ge 5'
minimise_box install
check "install: still installing" test ! -f "$instdir/file12.txt"
close_box_goes_on install
check "install: the install runs to its end" wait_until 60 test -f "$instdir/file12.txt"
check "install: the page completes" wait_until 20 shows "Completed"

# Finish: its boxes; the close box finishes (Cancel is off there).
check "the finish page shows" next_until shows "Pomerel Example is installed"
snap finish
# Turned off by the page, and Next captioned "Finish" by it.
expect_eq "finish: Cancel's soft ends over the window, off" 0 "$(pill_caps finish 20 317 3)"
expect_eq "finish: Back's soft ends over the window, off" 0 "$(pill_caps finish 314 317 3)"
check "finish: Next has the focus" focused 1
expect_eq "finish: Next's soft ends over the window, captioned anew and focused" 0 "$(pill_caps finish 400 317 4)"
expect_eq "finish: Cancel, off, shows the disabled frame" "$(art_pixel button.png 8 91)" "$(pixel $((X + 28)) $((Y + 330)) "$E2E_OUT/finish.png")"
check "finish: Cancel's caption in its disabled colour" test "$(near finish 20 317 80 26 F4F7FA)" -ge 5
minimise_box finish
click96 483 20
wait_program "$installer" 30; expect_eq "finish: the close box ends the installer (exit code)" 0 $?

# A second run: the close box on the install page, answered "Quit".
rm -rf "$instdir"
start_program "$exe"
installer=$E2E_PID
# The window's first key can come before it has the keyboard.
wait_window "$MAIN" 60 >/dev/null
next_until dialog_up; answer Return     # the version dialog, then the folder page
next_until dialog_up; answer Return     # the running dialog
wait_until 20 dialog_up; answer Return  # the disk space dialog
check "run 2: the install page shows, installing" wait_until 20 test -f "$instdir/file1.txt" -a ! -f "$instdir/file12.txt"
origin "$(main_id)"
click96 483 20
check "run 2: the close box asks while installing" wait_until 20 dialog_up
answer Return
wait_program "$installer" 30; rc=$?
check "run 2: \"Quit\" ends the installer (exit code $rc)" test "$rc" != 124 -a "$rc" != 5
check "run 2: the install stopped before its end" test ! -f "$instdir/file12.txt"
check "nothing in the debug log" test ! -s "$E2E_OUT/dumpfile.txt"
finish
