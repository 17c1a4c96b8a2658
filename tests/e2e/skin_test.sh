#!/bin/bash
# A real installer skins its window in .onGUIInit and its Next and Cancel
# buttons; the screen shows both, the skinned Next button moves to the next
# page, and the installer ends cleanly without leaving its plug-in folder.
. "$(dirname "$0")/lib.sh" "$1" skin
back="$E2E_OUT/back.bmp"; sprite="$E2E_OUT/sprite.bmp"
convert -size 64x64 "xc:rgb(40,90,160)" -type TrueColor BMP3:"$back"
# Five 30-row frames: normal, hover, pressed, disabled, focused.
convert -size 120x30 "xc:rgb(200,0,0)" "xc:rgb(0,160,0)" "xc:rgb(0,0,180)" "xc:rgb(120,120,0)" \
    "xc:rgb(0,110,110)" -append -type TrueColor BMP3:"$sprite"
exe=$(build_installer "$E2E_SRC/skin_test.nsi" -DBACK_IMAGE="$(winepath_w "$back")" \
    -DSPRITE="$(winepath_w "$sprite")") || exit 1
result="$E2E_OUT/result.txt"
field() { grep "^$1=" "$result" | tail -1 | cut -d= -f2- | tr -d '\r'; }
xdotool mousemove 0 0
# The Unicode installer's background has a Chinese file name, outside code page 1252.
start_program "$exe"
check "the installer window appears" wait_window "Pomerel skin Setup" 30 >/dev/null
has_field() { [ -n "$(field "$1")" ]; }
wait_until 30 has_field cancel
read -r nl nt nr nb <<<"$(field next)"
read -r cl ct cr cb <<<"$(field cancel)"
expect_eq "InitBkSkin answers" sucess "$(field background)"
expect_eq "system code page" 1252 "$(field codepage)"
if [ "$E2E_FLAVOUR" = x86-unicode ]; then
    expect_eq "the background file has a Chinese name" copied "$(field chinese)"
    expect_eq "its name" "背景.bmp" "$(iconv -f UTF-16LE -t UTF-8 "$E2E_OUT/path.txt" | sed 's/.*\\//')"
fi
expect_eq "values below the calls are untouched" untouched "$(field stack)"
check "the page has painted" shot_settled skinned 30
shot="$E2E_OUT/skinned.png"
# Below the buttons the installer window shows its background image.
expect_eq "background under the buttons" "40,90,160" "$(pixel $(((nl + nr) / 2)) $((nb + 3)) "$shot")"
expect_eq "background beside Cancel" "40,90,160" "$(pixel $((cl - 3)) $(((ct + cb) / 2)) "$shot")"
# Both buttons show frame 0 (the focus is in the folder field).
expect_eq "Next shows its normal frame" "200,0,0" "$(pixel $((nl + 3)) $((nt + 3)) "$shot")"
expect_eq "Cancel shows its normal frame" "200,0,0" "$(pixel $((cl + 3)) $((ct + 3)) "$shot")"
xdotool mousemove $(((nl + nr) / 2)) $(((nt + nb) / 2))
expect_eq "Next under the mouse shows frame 1" "0,160,0" "$(pixel_until $((nl + 3)) $((nt + 3)) 0,160,0 30)"
expect_eq "still on the first page" directory "$(field page)"
click_at $(((nl + nr) / 2)) $(((nt + nb) / 2))
wait_program "$E2E_PID" 60; rc=$?
expect_eq "the click on Next reached the next page" instfiles "$(grep -o 'page=instfiles' "$result" | head -1 | cut -d= -f2)"
expect_eq "the section ran" done "$(field section)"
expect_eq "installer exit code" 0 "$rc"
pdir=$(winepath_u "$(field pluginsdir)")
check "plug-in folder is gone ($pdir)" test -n "$pdir" -a ! -e "$pdir"
finish
