#!/bin/bash
# Where an image cannot be loaded every text stays readable: a message dialog
# is plain white with a dark title, its red message and black detail line,
# and its skinned buttons; a skinned window and page look exactly as unskinned.
. "$(dirname "$0")/lib.sh" "$1" dialog_fallback
: >"$E2E_OUT/empty.png"
echo "not an image" >"$E2E_OUT/text.png"
run() {  # run NAME [-DDEFINE...]: builds and starts the installer
    local name="$1"; shift
    local exe
    exe=$(build_installer "$E2E_SRC/dialog_fallback_test.nsi" "$@") || exit 1
    mv "$exe" "$E2E_OUT/$name.exe"
    if [ "$E2E_FLAVOUR" = x86-ansi ]; then LC_ALL=zh_CN.UTF-8 start_program "$E2E_OUT/$name.exe"
    else start_program "$E2E_OUT/$name.exe"; fi
}
answers() { tr -d '\r' <"$E2E_OUT/answers.txt" 2>/dev/null | grep "^$1=" | cut -d= -f2; }

# The dialogs, 335 x 191 at (344, 288) on the 1024 x 768 display.
run dialogs -DDIALOGS
for title in "Plain missing" "Plain empty" "Plain text"; do
    if ! wait_window "^$title\$" 30 >/dev/null; then
        echo "FAIL - $title not shown"; E2E_FAILS=$((E2E_FAILS + 1)); continue
    fi
    shot_settled "${title// /-}" 30
    shot="$E2E_OUT/${title// /-}.png"
    white=$(count_pixels "$shot" "347 418 120 50" 'r == 255 && g == 255 && b == 255')
    title_ink=$(ink_rows "$shot" "356 300 138 24" 'r < 100 && g < 100 && b < 100')
    title_light=$(count_pixels "$shot" "356 300 138 24" 'r > 200 && g > 200 && b > 200')
    message_ink=$(ink_rows "$shot" "434 357 200 24" 'r > 180 && g < 100 && b < 100')
    detail_ink=$(ink_rows "$shot" "434 380 200 36" 'r < 60 && g < 60 && b < 60')
    blue=$(count_pixels "$shot" "482 431 85 30" 'b > r + 60')
    expect_eq "$title: the body is a plain white fill" $((120 * 50)) "$white"
    check "$title: a dark title on light, a red message, a black detail (ink rows $title_ink, $message_ink, $detail_ink)" \
        eval '[ "$title_ink" -ge 8 ] && [ "$title_light" -gt 2000 ] && [ "$message_ink" -ge 8 ] && [ "$detail_ink" -ge 8 ]'
    check "$title: the left button keeps its sprite ($blue blue pixels)" [ "$blue" -gt 1500 ]
    key_until_gone "^$title\$" Escape
done
wait_program "$E2E_PID" 60
expect_eq "the answers stay" "CANCEL CANCEL CANCEL" \
    "$(answers 'Plain missing') $(answers 'Plain empty') $(answers 'Plain text')"

# The page: skinned with a missing image, then unskinned; same pixels.
for name in skinned plain; do
    if [ $name = skinned ]; then run $name -DSKIN; else run $name; fi
    if window=$(wait_window "^Pomerel fallback" 30); then
        shot_settled .settle 30
        eval "$(xdotool getwindowgeometry --shell "$window")"
        import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$E2E_OUT/$name.png" 2>/dev/null
        xdotool key Escape
    fi
    wait_program "$E2E_PID" 30 >/dev/null
    [ $name = skinned ] && expect_eq "InitBkSkin answers" "sucess sucess" "$(answers skin)"
done
differ=$(compare -metric AE "$E2E_OUT/skinned.png" "$E2E_OUT/plain.png" null: 2>&1)
expect_eq "a window and page skinned with a missing image look as unskinned (pixels differing)" 0 "$differ"
finish
