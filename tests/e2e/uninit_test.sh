#!/bin/bash
# DllUnInitalize in a page's leave callback and at the end of the last
# section: the installer is walked to its end with the real mouse and
# keyboard, exits with 0, removes its plug-in folder and writes no debug log;
# a second run is cancelled with the real mouse after the shut-down.
. "$(dirname "$0")/lib.sh" "$1" uninit
back="$E2E_OUT/back.bmp"; sprite="$E2E_OUT/sprite.bmp"
convert -size 64x64 "xc:rgb(40,90,160)" -type TrueColor BMP3:"$back"
convert -size 120x30 "xc:rgb(200,0,0)" "xc:rgb(0,160,0)" "xc:rgb(0,0,180)" "xc:rgb(120,120,0)" \
    "xc:rgb(0,110,110)" -append -type TrueColor BMP3:"$sprite"
instdir="$E2E_OUT/instdir"
exe=$(build_installer "$E2E_SRC/uninit_test.nsi" -DBACK_IMAGE="$(winepath_w "$back")" \
    -DSPRITE="$(winepath_w "$sprite")" -DPROBE_DIR="$E2E_BUILD/tests" -DINSTALL_DIR="$(winepath_w "$instdir")") || exit 1
result="$E2E_OUT/result.txt"
field() { grep "^$1=" "$result" | tail -1 | cut -d= -f2- | tr -d '\r'; }
wait_field() { for _ in $(seq 150); do [ -n "$(field "$1")" ] && return 0; sleep 0.1; done; return 1; }
centre() { read -r l t r b <<<"$(field "$1")"; echo "$(((l + r) / 2)) $(((t + b) / 2))"; }
# Mouse moves over the whole window: after a shut-down that left the windows
# subclassed, each would have written a line to the log.
sweep() { for x in $(seq 20 40 480); do xdotool mousemove "$x" "$1"; sleep 0.02; done; }

cd "$E2E_OUT"
xdotool mousemove 0 0
start_program "$exe"
check "the installer window appears" wait_window "Pomerel uninit Setup" 30 >/dev/null
check "the options page is shown" wait_field next
shot_settled .settle 30
expect_eq "InitBkSkin answers" sucess "$(field background)"
# The host's exec flags, as this installer hands them to a plug-in.
expect_eq "plugin_api_version at offset 28" 65536 "$(awk '$1 == 28 { print $2 }' execflags.txt | tr -d '\r')"
expect_eq "silent at offset 32" 0 "$(awk '$1 == 32 { print $2 }' execflags.txt | tr -d '\r')"
read -r nx ny <<<"$(centre next)"
click_at "$nx" "$ny"
check "the leave callback ran DllUnInitalize" wait_field left
check "the click reached the directory page" wait_field again
xdotool mousemove 0 0
expect_eq "InitBkSkin skins the window again" sucess "$(field again)"
check "the directory page has painted" shot_settled directory 30
read -r l t r b <<<"$(field next2)"
expect_eq "Next shows its skin again" "200,0,0" "$(pixel $((l + 3)) $((t + 3)) "$E2E_OUT/directory.png")"
sweep $(((t + b) / 2))
xdotool key Return
check "the section ran DllUnInitalize on the install thread" wait_field section
check "the installer reached the finish page" wait_field finish
shot_settled .settle 30
read -r l t r b <<<"$(field finish)"
sweep $(((t + b) / 2))
shot_settled finish 30
click_at $(((l + r) / 2)) $(((t + b) / 2))
wait_program "$E2E_PID" 30; rc=$?
expect_eq "installer exit code" 0 "$rc"
check "the section wrote its file" test -s "$instdir/installed.txt"
pdir=$(winepath_u "$(field pluginsdir)")
check "plug-in folder is gone ($pdir)" test -n "$pdir" -a ! -e "$pdir"
check "no debug log in the install folder" test ! -e "$instdir/dumpfile.txt"
check "no debug log in the current folder" test ! -e "$E2E_OUT/dumpfile.txt"

# Cancelled with the real mouse on the page after the shut-down.
rm -f "$result"
start_program "$exe"
check "the installer starts again" wait_field next
shot_settled .settle 30
read -r nx ny <<<"$(centre next)"
click_at "$nx" "$ny"
check "the directory page again" wait_field cancel2
shot_settled .settle 30
read -r cx cy <<<"$(centre cancel2)"
click_at "$cx" "$cy"
wait_program "$E2E_PID" 30; rc=$?
expect_eq "a cancelled installer's exit code" 1 "$rc"
pdir=$(winepath_u "$(field pluginsdir)")
check "plug-in folder is gone after cancel ($pdir)" test -n "$pdir" -a ! -e "$pdir"
check "no debug log after cancel" test ! -e "$E2E_OUT/dumpfile.txt"
finish
