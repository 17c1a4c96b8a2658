#!/bin/bash
# Runs a command inside its own Xvfb and wineserver, stopped afterwards by pid.
#   with-display.sh BUILD_DIR [WIDTHxHEIGHT] -- command...
set -e
BUILD_DIR="$(cd "$1" && pwd)"; shift
SIZE=1024x768
if [ "$1" != "--" ]; then SIZE="$1"; shift; fi
[ "$1" = "--" ] && shift
# Whatever the user's locale: Wine's code page 1252 and UTF-8 Unix file names
# (a Chinese file name needs them). The code page 936 runs set their own.
export LC_ALL=C.UTF-8
. "$(dirname "$0")/wine-env.sh"
export POMEREL_BUILD_DIR="$BUILD_DIR"
"$(dirname "$0")/wine-prefix.sh" "$BUILD_DIR"
# The Chinese locale of the code page 936 runs (made by wine-prefix.sh).
export LOCPATH="$BUILD_DIR/locale"

logdir="$BUILD_DIR/logs"; mkdir -p "$logdir"
fifo=$(mktemp -u); mkfifo "$fifo"
Xvfb -displayfd 5 -screen 0 "${SIZE}x24" -nolisten tcp 5>"$fifo" >"$logdir/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r display <"$fifo"; rm -f "$fifo"
export DISPLAY=":$display"
wineserver -f -p >"$logdir/wineserver.log" 2>&1 &
server_pid=$!
cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT INT TERM
# Start Wine's long-lived helper processes now, with their output in a file:
# started from a test, they would hold its output pipe open.
wineboot >"$logdir/wineboot.log" 2>&1
wine rundll32.exe user32.dll,GetDesktopWindow >>"$logdir/wineboot.log" 2>&1
set +e
"$@"
rc=$?
exit $rc
