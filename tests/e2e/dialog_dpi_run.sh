#!/bin/bash
# Inside dialog_dpi_test.sh: the installer and the checks, in the prefix at
# LogPixels $POMEREL_DPI and on a display of its own.
. "$(dirname "$0")/lib.sh" "$1" "dialog_dpi_run_$POMEREL_DPI"
dpi=$POMEREL_DPI
bg=0,160,0  # nowhere in the sprites or the icons
convert -size 335x191 "xc:rgb($bg)" "$E2E_OUT/bg.png"
exe=$(build_installer "$E2E_SRC/dialog_dpi_test.nsi" -DBG="$(winepath_w "$E2E_OUT/bg.png")") || exit 1
# Code page 936 for the 8-bit build's Chinese captions, as on its systems.
if [ "$E2E_FLAVOUR" = x86-ansi ]; then LC_ALL=zh_CN.UTF-8 start_program "$exe"; else start_program "$exe"; fi
helper="$E2E_BUILD/tests/window_rects.exe"

# A length of the 96 DPI layout at this DPI, rounded as MulDiv rounds.
s() { echo $((($1 * dpi + 48) / 96)); }
rect() { echo "$(s "$1") $(s "$2") $(s "$3") $(s "$4")"; }
width=$(s 335) height=$(s 191)
left=$(((1024 - width) / 2)) top=$(((768 - height) / 2))
# Inside a rectangle "X Y W H" of the dialog.
on_dialog() { local x y w h; read -r x y w h _ <<<"$1"; echo "$((left + x)) $((top + y)) $w $h"; }
uncovered() { count_pixels "$E2E_OUT/$1.png" "$(on_dialog "$2")" "r == 0 && g == 160 && b == 0"; }
at_least() { [ "$2" -ge "$1" ]; }

while read -r name icon x y w h; do
    iconRect=$(rect "$x" "$y" "$w" "$h")
    rects="$E2E_OUT/$name.txt"
    if wait_window "^Dpi $name\$" 30 >/dev/null; then
        shot_settled "$name" 30
        wine "$helper" "Dpi $name" "$(winepath_w "$rects")" 1001 1003 1005 1006 1007 1008 "$icon" >/dev/null 2>&1
    fi
    line() { grep "^$1=" "$rects" 2>/dev/null | cut -d= -f2- | tr -d '\r'; }
    expect_eq "$name: the screen's DPI" "$dpi" "$(line dpi)"
    expect_eq "$name: $width x $height, centred on 1024 x 768" "$left $top $width $height" "$(line 0)"
    # A rounded rectangle's region ends a pixel short right and bottom: the
    # box is the whole window, so the art's edge shows.
    expect_eq "$name: the region's box, the whole window" "0 0 $width $height" "$(line region)"
    # On the screen, across the middle of each edge: the outermost pixel is the art's.
    edges=""
    for run in "0 $((height / 2)) 1 1" "$((width - 1)) $((height / 2)) 1 1" \
        "$((width / 2)) 0 1 1" "$((width / 2)) $((height - 1)) 1 1"; do
        edges="$edges $(uncovered "$name" "$run")"
    done
    expect_eq "$name: the art in the outermost pixel of each edge (left right top bottom)" " 1 1 1 1" "$edges"
    expect_eq "$name: title" "$(rect 12 12 138 24)" "$(line 1001 | cut -d' ' -f1-4)"
    expect_eq "$name: message line" "$(rect 90 69 200 24)" "$(line 1005 | cut -d' ' -f1-4)"
    expect_eq "$name: detail line" "$(rect 90 92 200 36)" "$(line 1006 | cut -d' ' -f1-4)"
    # A 12 pixel font inks at most 12 rows, about 10; scaled, about 10 x scale.
    shot="$E2E_OUT/$name.png"
    title=$(ink_rows "$shot" "$(on_dialog "$(line 1001)")" 'r > 200 && g > 200 && b > 200')
    message=$(ink_rows "$shot" "$(on_dialog "$(line 1005)")" 'r > 180 && g < 100 && b < 100')
    detail=$(ink_rows "$shot" "$(on_dialog "$(line 1006)")" 'r < 60 && g < 60 && b < 60')
    least=$(($(s 10) - 2))
    check "$name: fonts scaled (ink rows: title $title, message $message, detail $detail; at least $least)" \
        eval 'at_least $least $title && at_least $least $message && at_least $least $detail'
    expect_eq "$name: close box" "$(rect 307 14 12 10)" "$(line 1003 | cut -d' ' -f1-4)"
    expect_eq "$name: left button" "$(rect 138 143 85 30)" "$(line 1007 | cut -d' ' -f1-4)"
    expect_eq "$name: right button" "$(rect 229 143 85 30)" "$(line 1008 | cut -d' ' -f1-4)"
    expect_eq "$name: icon" "$iconRect" "$(line "$icon" | cut -d' ' -f1-4)"
    body="$(s 2) $(s 130) $(s 126) $(s 57)"
    expect_eq "$name: the background image fills the body" $(($(s 126) * $(s 57))) "$(uncovered "$name" "$body")"
    expect_eq "$name: control 1003 fully covered" 0 "$(uncovered "$name" "$(line 1003)")"
    # The buttons cover their rectangles but for their rounded corners, where
    # the art shows.
    c=$(s 4)
    for id in 1007 1008; do
        read -r bx by bw bh _ <<<"$(line "$id")"
        all=$(uncovered "$name" "$bx $by $bw $bh")
        corners=0
        for at in "$bx $by" "$((bx + bw - c)) $by" "$bx $((by + bh - c))" "$((bx + bw - c)) $((by + bh - c))"; do
            corners=$((corners + $(uncovered "$name" "$at $c $c")))
        done
        check "$name: control $id covered but for its corners, where the art shows ($all of them, $corners in the corners)" \
            eval '[ "$all" -eq "$corners" ] && at_least 4 $corners'
    done
    # The icon, stretched, without its light background: the art around its shape.
    read -r ix iy iw ih _ <<<"$(line "$icon")"
    around=$(uncovered "$name" "$(line "$icon")")
    check "$name: the art shows around the icon ($around of $((iw * ih)) pixels)" \
        eval 'at_least $((iw * ih / 10)) $around && at_least $around $((iw * ih * 7 / 10))'
    # The red sign reaches its bitmap's edge: between whole scales its smoothed
    # rim may touch a corner, but nothing there is the light box.
    corners="$(uncovered "$name" "$ix $iy 9 9") $(uncovered "$name" "$((ix + iw - 9)) $iy 9 9")"
    check "$name: the art in the icon's top corners ($corners of 81 each)" \
        eval 'at_least 72 ${corners% *} && at_least 72 ${corners#* }'
    light="$(count_pixels "$E2E_OUT/$name.png" "$(on_dialog "$ix $iy 9 9")" "r > 200 && g > 200 && b > 200") $(count_pixels "$E2E_OUT/$name.png" "$(on_dialog "$((ix + iw - 9)) $iy 9 9")" "r > 200 && g > 200 && b > 200")"
    expect_eq "$name: no light box in the icon's top corners" "0 0" "$light"
    expect_eq "$name: the left button has the focus" "1007 default=1007" "$(line focus)"
    xdotool key Return
done <<'DIALOGS'
Version 1004 29 69 45 40
DiskSpace 1009 29 69 43 45
DIALOGS
wait_program "$E2E_PID" 60; rc=$?
expect_eq "installer exit code" 0 "$rc"
expect_eq "Enter answers the left button" "version=OK diskspace=OK" \
    "$(tr -d '\r' <"$E2E_OUT/answers.txt" | tr '\n' ' ' | sed 's/ $//')"
finish
