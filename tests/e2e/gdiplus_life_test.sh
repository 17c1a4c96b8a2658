#!/bin/bash
# GDI+ is started and stopped once, and stopped before the installer frees the
# plug-in, however the run ends: walked to its end, Quit in .onInit after a
# dialog, silent (/S, no .onGUIEnd), and a dialog after DllUnInitalize. The
# probe writes every GdiplusStartup and GdiplusShutdown of Pomerel.dll, and
# the module's loading and unloading, in the order they happen.
. "$(dirname "$0")/lib.sh" "$1" gdiplus_life
back="$E2E_OUT/back.bmp"; sprite="$E2E_OUT/sprite.bmp"
convert -size 64x64 "xc:rgb(40,90,160)" -type TrueColor BMP3:"$back"
convert -size 75x23 "xc:rgb(200,0,0)" "xc:rgb(0,160,0)" "xc:rgb(0,0,180)" "xc:rgb(120,120,0)" \
    "xc:rgb(0,110,110)" -append -type TrueColor BMP3:"$sprite"
probe="$(winepath_w "$E2E_BUILD/tests/Probe.dll")"
result="$E2E_OUT/result.txt"
events="$E2E_OUT/gdiplus.txt"
field() { grep "^$1=" "$result" 2>/dev/null | tail -1 | cut -d= -f2- | tr -d '\r'; }
wait_field() { for _ in $(seq 300); do [ -n "$(field "$1")" ] && return 0; sleep 0.1; done; return 1; }
wait_value() { for _ in $(seq 300); do [ "$(field "$1")" = "$2" ] && return 0; sleep 0.1; done; return 1; }

# press_on NAME_REGEX KEY: KEY to that window once it has the keyboard focus.
press_on() {
    local id; id=$(wait_window "$1" 30) || return 1
    wait_focus "$id" 10
    xdotool key "$2"
}
# answer NAME_REGEX KEY: a dialog that is not the subject, KEY until it is gone.
answer() { press_on "$1" "$2" && { wait_gone "$1" 2 || key_until_gone "$1" "$2"; }; }

# The events of one run, one line each without the tokens, and whether every
# shut-down hands back the token of the start-up before it.
event_names() { tr -d '\r' <"$events" | awk '{ print $1 }' | paste -sd' '; }
tokens_pair() {
    tr -d '\r' <"$events" | awk '
        $1 == "startup" { if (live != "") bad = 1; live = $3; if ($2 != 0) bad = 1 }
        $1 == "shutdown" { if ($2 != live) bad = 1; live = "" }
        END { exit (bad || live != "") }'
}

for way in normal quit silent after; do
    exe=$(build_installer "$E2E_SRC/gdiplus_life_test.nsi" -DWAY=$way -DPROBE_DLL="$probe" \
        -DBACK_IMAGE="$(winepath_w "$back")" -DSPRITE="$(winepath_w "$sprite")" \
        -DINSTALL_DIR="$(winepath_w "$E2E_OUT/instdir-$way")") || exit 1
    mv "$exe" "$E2E_OUT/$way.exe"
    rm -f "$result" "$events"
    cd "$E2E_OUT"
    case $way in
    normal|after)
        start_program "$E2E_OUT/$way.exe"
        check "$way: the options page is shown" wait_field page
        press_on "^PomerelLife Setup" Return
        check "$way: the finish page is shown" wait_value page finish
        press_on "^PomerelLife Setup" Return
        if [ $way = after ]; then
            answer "^PomerelLife Done\$" Return
            check "$way: the dialog after DllUnInitalize answered" wait_field done
        fi
        wait_program "$E2E_PID" 60; rc=$?
        expect_eq "$way: exit code" 0 "$rc" ;;
    quit)
        start_program "$E2E_OUT/$way.exe"
        answer "^PomerelLife Version\$" Escape
        check "$way: the version question answered" wait_field version
        wait_program "$E2E_PID" 60; rc=$?
        expect_eq "$way: the version question's answer" CANCEL "$(field version)"
        expect_eq "$way: exit code of a Quit" 2 "$rc" ;;
    silent)
        start_program "$E2E_OUT/$way.exe" /S
        wait_program "$E2E_PID" 60; rc=$?
        expect_eq "$way: exit code" 0 "$rc"
        check "$way: the section ran" test -s "$E2E_OUT/instdir-$way/installed.txt" ;;
    esac
    expect_eq "$way: the probe watched from .onInit on" 1 "$(field watch)"
    expected="loaded startup shutdown unloaded"
    [ $way = after ] && expected="loaded startup shutdown startup shutdown unloaded"
    expect_eq "$way: GDI+ events, in order" "$expected" "$(event_names)"
    check "$way: every start-up successful, every shut-down with its token" tokens_pair
    pdir=$(winepath_u "$(field pluginsdir)")
    check "$way: plug-in folder is gone ($pdir)" test -n "$pdir" -a ! -e "$pdir"
    check "$way: no debug log" test ! -e "$E2E_OUT/dumpfile.txt" -a ! -e "$E2E_OUT/instdir-$way/dumpfile.txt"
    cp "$events" "$E2E_OUT/gdiplus-$way.txt" 2>/dev/null
done
finish
