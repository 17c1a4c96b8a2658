#!/bin/bash
# Inside dialog_dpi_test.sh: the installer and the checks, in the prefix at
# LogPixels 144 and on a display of its own.
. "$(dirname "$0")/lib.sh" "$1" dialog_dpi_run
bg=0,160,0  # nowhere in the sprites or the icons
convert -size 335x191 "xc:rgb($bg)" "$E2E_OUT/bg.png"
exe=$(build_installer "$E2E_SRC/dialog_dpi_test.nsi" -DBG="$(winepath_w "$E2E_OUT/bg.png")") || exit 1
# Code page 936 for the 8-bit build's Chinese captions, as on its systems.
if [ "$E2E_FLAVOUR" = x86-ansi ]; then LC_ALL=zh_CN.UTF-8 start_program "$exe"; else start_program "$exe"; fi
helper="$E2E_BUILD/tests/window_rects.exe"

# Inside a rectangle "X Y W H" of the dialog, which sits at (260, 240).
on_dialog() { local x y w h; read -r x y w h _ <<<"$1"; echo "$((260 + x)) $((240 + y)) $w $h"; }
uncovered() { count_pixels "$E2E_OUT/$1.png" "$(on_dialog "$2")" "r == 0 && g == 160 && b == 0"; }
at_least() { [ "$2" -ge "$1" ]; }

# At 96 DPI the layout is 12,12,138,24 and so on; these are the same at 1.5 x.
while read -r name icon iconRect; do
    rects="$E2E_OUT/$name.txt"
    if wait_window "^Dpi $name\$" 30 >/dev/null; then
        shot_settled "$name" 30
        wine "$helper" "Dpi $name" "$(winepath_w "$rects")" 1001 1003 1005 1006 1007 1008 "$icon" >/dev/null 2>&1
    fi
    line() { grep "^$1=" "$rects" 2>/dev/null | cut -d= -f2- | tr -d '\r'; }
    expect_eq "$name: the screen's DPI" 144 "$(line dpi)"
    expect_eq "$name: 503 x 287, centred on 1024 x 768" "260 240 503 287" "$(line 0)"
    # The region: from (2, 2) to (503, 287), which a rounded rectangle ends a
    # pixel short of, as at 96 DPI; corners rounded by a 6 x 6 ellipse.
    expect_eq "$name: the region's box" "2 2 502 286" "$(line region)"
    corners="$(uncovered "$name" "1 1 1 1") $(uncovered "$name" "2 2 1 1") $(uncovered "$name" "3 3 1 1")"
    corners="$corners $(uncovered "$name" "1 140 1 1") $(uncovered "$name" "2 140 1 1")"
    expect_eq "$name: rounded corner and edge (background at 1,1 2,2 3,3 1,140 2,140)" "0 0 1 0 1" "$corners"
    expect_eq "$name: title" "18 18 207 36" "$(line 1001 | cut -d' ' -f1-4)"
    expect_eq "$name: message line" "135 104 300 36" "$(line 1005 | cut -d' ' -f1-4)"
    expect_eq "$name: detail line" "135 138 300 54" "$(line 1006 | cut -d' ' -f1-4)"
    # A 12 pixel font inks at most 12 rows; at 1.5 x, 18 pixels, about 16.
    shot="$E2E_OUT/$name.png"
    title=$(ink_rows "$shot" "$(on_dialog "$(line 1001)")" 'r > 200 && g > 200 && b > 200')
    message=$(ink_rows "$shot" "$(on_dialog "$(line 1005)")" 'r > 180 && g < 100 && b < 100')
    detail=$(ink_rows "$shot" "$(on_dialog "$(line 1006)")" 'r < 60 && g < 60 && b < 60')
    check "$name: fonts at 18 pixels (ink rows: title $title, message $message, detail $detail)" \
        eval 'at_least 14 $title && at_least 14 $message && at_least 14 $detail'
    expect_eq "$name: close box" "461 21 18 15" "$(line 1003 | cut -d' ' -f1-4)"
    expect_eq "$name: left button" "207 215 128 45" "$(line 1007 | cut -d' ' -f1-4)"
    expect_eq "$name: right button" "344 215 128 45" "$(line 1008 | cut -d' ' -f1-4)"
    expect_eq "$name: icon" "$iconRect" "$(line "$icon" | cut -d' ' -f1-4)"
    expect_eq "$name: the background image fills the body" $((190 * 85)) "$(uncovered "$name" "3 195 190 85")"
    for id in 1003 1007 1008 "$icon"; do
        expect_eq "$name: control $id fully covered" 0 "$(uncovered "$name" "$(line "$id")")"
    done
    expect_eq "$name: the left button has the focus" "1007 default=1007" "$(line focus)"
    xdotool key Return
done <<'DIALOGS'
Version 1004 44 104 68 60
DiskSpace 1009 44 104 65 68
DIALOGS
wait_program "$E2E_PID" 60; rc=$?
expect_eq "installer exit code" 0 "$rc"
expect_eq "Enter answers the left button" "version=OK diskspace=OK" \
    "$(tr -d '\r' <"$E2E_OUT/answers.txt" | tr '\n' ' ' | sed 's/ $//')"
finish
