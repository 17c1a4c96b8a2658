# Sourced by the real-installer tests: build an installer with makensis, run
# it under Wine on the test display, drive it with xdotool, take screenshots.
#   . lib.sh BUILD_DIR TEST_NAME
# Runs inside scripts/with-display.sh (ctest does), which sets DISPLAY and Wine.
# POMEREL_FLAVOUR picks the build: x86-ansi (the default) makes 8-bit
# installers, x86-unicode makes Unicode ones against the Unicode build; with
# "-poison" after either, the installers load the test build whose freed
# memory faults at once.
set -u
E2E_BUILD="$(cd "$1" && pwd)"
E2E_NAME="$2"
E2E_SRC="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
E2E_ROOT="$(cd "$E2E_SRC/../.." && pwd)"
E2E_FLAVOUR="${POMEREL_FLAVOUR:-x86-ansi}"
E2E_PLUGIN_FLAVOUR="${E2E_FLAVOUR%-poison}"  # the folder name !addplugindir knows
export POMEREL_FLAVOUR="$E2E_FLAVOUR"  # for the test programs an e2e script starts
E2E_OUT="$E2E_BUILD/e2e/$E2E_FLAVOUR/$E2E_NAME"
rm -rf "$E2E_OUT"; mkdir -p "$E2E_OUT"
BUILD_DIR="$E2E_BUILD"
. "$E2E_ROOT/scripts/wine-env.sh"
E2E_FAILS=0
E2E_PASSES=0

# makensis SCRIPT [-DNAME=VALUE...]: the installer is written to $E2E_OUT.
build_installer() {
    local script="$1"; shift
    local out="$E2E_OUT/$(basename "${script%.nsi}").exe"
    local unicode=false
    [ "$E2E_PLUGIN_FLAVOUR" = x86-unicode ] && unicode=true
    makensis -V2 -DPLUGIN_DIR="$E2E_BUILD/$E2E_FLAVOUR" -DPLUGIN_FLAVOUR="$E2E_PLUGIN_FLAVOUR" \
        -DUNICODE_INSTALLER=$unicode -DINCLUDE_DIR="$E2E_ROOT/Include" -DOUT_FILE="$out" \
        -DE2E_DIR="$(winepath_w "$E2E_OUT")" "$@" "$script" >"$E2E_OUT/makensis.log" 2>&1 \
        || { cat "$E2E_OUT/makensis.log"; echo "makensis failed"; exit 1; }
    echo "$out"
}

winepath_w() { winepath -w "$1" 2>/dev/null; }
winepath_u() { winepath -u "$1" 2>/dev/null | tr -d '\r'; }

# Starts a Windows program in the background; its pid is in E2E_PID.
start_program() {
    local log="$E2E_OUT/$(basename "$1").log"
    wine "$@" >"$log" 2>&1 &
    E2E_PID=$!
}

# wait_program PID SECONDS: the exit code, or 124 when it did not end in time.
wait_program() {
    local pid="$1" limit="$2" i
    for ((i = 0; i < limit * 10; i++)); do
        if ! kill -0 "$pid" 2>/dev/null; then wait "$pid"; return $?; fi
        sleep 0.1
    done
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
    return 124
}

# wait_window NAME_REGEX SECONDS: prints the X window id of a visible window.
wait_window() {
    local name="$1" limit="$2" i id
    for ((i = 0; i < limit * 10; i++)); do
        id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -1)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    return 1
}

# wait_focus WINDOW_ID SECONDS: the X keyboard focus is on that window. A key
# sent to a window Wine has just shown, before it has the focus, is lost.
wait_focus() {
    local i
    for ((i = 0; i < $2 * 10; i++)); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# key_until_gone NAME_REGEX KEY: presses KEY until no visible window matches.
# Under load a window's first key can reach the display before Wine has given
# the window the keyboard focus; for tests whose subject is not the key.
key_until_gone() {
    local i
    for ((i = 0; i < 5; i++)); do
        xdotool key "$2"
        wait_gone "$1" 2 && return 0
    done
    return 1
}

# wait_gone NAME_REGEX SECONDS: no visible window matches any more.
wait_gone() {
    local i
    for ((i = 0; i < $2 * 10; i++)); do
        [ -z "$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)" ] && return 0
        sleep 0.1
    done
    return 1
}

# wait_file PATH SECONDS
wait_file() {
    local i
    for ((i = 0; i < $2 * 10; i++)); do [ -s "$1" ] && return 0; sleep 0.1; done
    return 1
}

# wait_until SECONDS COMMAND...: runs COMMAND until it succeeds, at most SECONDS.
wait_until() {
    local limit="$1" i; shift
    for ((i = 0; i < limit * 10; i++)); do "$@" && return 0; sleep 0.1; done
    return 1
}

screenshot() { import -window root "$E2E_OUT/$1.png" 2>/dev/null; }

# shot_settled NAME SECONDS: screenshots NAME.png until two in a row are the
# same: what the last change asked to paint is on the screen.
shot_settled() {
    local i before="" now
    for ((i = 0; i < $2 * 4; i++)); do
        screenshot "$1"
        now=$(convert "$E2E_OUT/$1.png" -depth 8 rgb:- | md5sum)
        [ "$now" = "$before" ] && return 0
        before=$now
        sleep 0.25
    done
    return 1
}

# pixel_until X Y RGB SECONDS: the screen's pixel once it is RGB (screenshots
# until then), or the last one seen.
pixel_until() {
    local i now
    for ((i = 0; i < $4 * 4; i++)); do
        now=$(pixel "$1" "$2")
        [ "$now" = "$3" ] && break
        sleep 0.25
    done
    echo "$now"
}

# pixel X Y [FILE]: "r,g,b" of the screen (or of a saved screenshot).
pixel() {
    local file="${3:-$E2E_OUT/.pixel.png}"
    [ $# -lt 3 ] && import -window root "$file" 2>/dev/null
    convert "$file" -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | tail -1 |
        sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

# Pixels of a screenshot's rectangle ("X Y W H", screen coordinates) that
# AWK-TEST picks from r, g and b:
#   count_pixels FILE RECT AWK-TEST    how many
#   ink_rows FILE RECT AWK-TEST        how many rows hold one (a text's height)
_pick_pixels() {
    local x y w h; read -r x y w h _ <<<"$2"
    convert "$1" -crop "${w}x${h}+${x}+${y}" -depth 8 txt:- |
        awk -F'[,:() ]+' "NR > 1 { r = \$3; g = \$4; b = \$5; if ($3) print \$2 }"
}
count_pixels() { _pick_pixels "$@" | wc -l; }
ink_rows() { _pick_pixels "$@" | sort -u | wc -l; }
# green_columns FILE "LEFT TOP WIDTH": the columns of a painted bar's row 1
# that show the built-in look's green fill.
green_columns() {
    local x y w; read -r x y w _ <<<"$2"
    count_pixels "$1" "$x $((y + 1)) $w 1" 'r >= 131 && r <= 152 && g >= 204 && g <= 221 && b >= 62 && b <= 90'
}

click_at() { xdotool mousemove "$1" "$2" sleep 0.2 click 1; }

check() {  # check DESCRIPTION COMMAND...
    local what="$1"; shift
    if "$@"; then echo "ok   - $what"; E2E_PASSES=$((E2E_PASSES + 1))
    else echo "FAIL - $what"; E2E_FAILS=$((E2E_FAILS + 1)); fi
}

expect_eq() {  # expect_eq DESCRIPTION EXPECTED ACTUAL
    if [ "$2" = "$3" ]; then echo "ok   - $1"; E2E_PASSES=$((E2E_PASSES + 1))
    else echo "FAIL - $1: expected [$2], got [$3]"; E2E_FAILS=$((E2E_FAILS + 1)); fi
}

finish() {
    echo "$E2E_NAME: $E2E_PASSES passed, $E2E_FAILS failed (output in $E2E_OUT)"
    [ "$E2E_FAILS" -eq 0 ]
}
