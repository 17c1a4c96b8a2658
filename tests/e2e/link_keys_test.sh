#!/bin/bash
# A link on an nsDialogs page with real keys: Tab from the check box reaches
# it, Enter and Space run its function and not the default Next button, and
# the focused link shows a dotted cue around its text.
. "$(dirname "$0")/lib.sh" "$1" link_keys
exe=$(build_installer "$E2E_SRC/link_keys_test.nsi") || exit 1
cd "$E2E_OUT"
start_program "$exe"
check "the page reports its link" wait_file "$E2E_OUT/rects.txt" 30
win=$(wait_window "^Pomerel link keys" 30)
check "the installer window shows" test -n "$win"
rect() { sed -n "s/^$1=//p" "$E2E_OUT/rects.txt" | tr -d '\r'; }
read -r l t r b <<<"$(rect link)"
# The keys go to the installer once it has the X focus: a click on it, as a
# user's, where no control is.
xdotool mousemove $((r + 60)) $((b + 120)) click 1
check "the installer has the keyboard" wait_focus "$win" 10
shot_settled before 10
ran() { tr -d '\r' 2>/dev/null <"$E2E_OUT/ran.txt" | grep -c "ran, focus on link"; }
xdotool key Tab
xdotool key Return
check "Enter ran the link's function" wait_until 10 test "$(ran)" -ge 1
shot_settled focused 10
xdotool key space
check "Space ran it again" wait_until 10 test "$(ran)" -ge 2
expect_eq "each key ran it once, with the focus on the link" 2 "$(ran)"
check "the page was not left (Enter was the link's)" test ! -e "$E2E_OUT/left.txt"
# The cue: pixels around the text that differ clearly between the two shots.
cue=$(convert "$E2E_OUT/before.png" "$E2E_OUT/focused.png" -crop "$((r - l))x$((b - t))+$l+$t" +repage -compose difference -composite -threshold 12% -format '%[fx:int(mean*w*h)]' info: 2>/dev/null | tail -1)
check "the focused link shows a cue ($cue pixels)" test "${cue:-0}" -gt 20
read -r nl nt nr nb <<<"$(rect next)"
xdotool mousemove $(((nl + nr) / 2)) $(((nt + nb) / 2)) click 1
wait_program "$E2E_PID" 30; rc=$?
expect_eq "Next went on and the installer finished" 0 "$rc"
check "the page's leave callback ran" test -s "$E2E_OUT/left.txt"
check "nothing in the debug log" test ! -s "$E2E_OUT/dumpfile.txt"
finish
