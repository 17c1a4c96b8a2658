#!/bin/bash
# 10,000 real mouse moves and clicks on a page with every kind of skinned
# control: the installer stays responsive and its GDI object count and heap
# stay flat.
. "$(dirname "$0")/lib.sh" "$1" soak
ACTIONS=${POMEREL_SOAK_ACTIONS:-10000}
probe="$(winepath_w "$E2E_BUILD/tests/Probe.dll")"
exe=$(build_installer "$E2E_SRC/soak_test.nsi" -DART_DIR="$E2E_ROOT/examples/art" -DPROBE_DLL="$probe") || exit 1
start_program "$exe"
check "the page reports its controls" wait_file "$E2E_OUT/rects.txt" 30
declare -A L T R B
while read -r name l t r b; do L[$name]=$l; T[$name]=$t; R[$name]=$r; B[$name]=$b; done <"$E2E_OUT/rects.txt"

# A point inside a control, 3 pixels from its edges.
inside() { echo "$((L[$1] + 3 + RANDOM % (R[$1] - L[$1] - 6))) $((T[$1] + 3 + RANDOM % (B[$1] - T[$1] - 6)))"; }
samples() { [ -f "$E2E_OUT/samples.txt" ] && wc -l <"$E2E_OUT/samples.txt" || echo 0; }
sample() {
    local before; before=$(samples)
    xdotool mousemove $(inside link) sleep 0.1 click 1
    for ((i = 0; i < 200; i++)); do [ "$(samples)" -gt "$before" ] && return 0; sleep 0.1; done
    return 1
}

# The input comes in 20 rounds of xdotool scripts: mostly moves across the
# page and its controls, clicks on the two buttons, passes over the link.
# After each round a click on the link takes a sample; waiting for it shows
# that the installer keeps up and answers.
rounds=20
per_round=$((ACTIONS / rounds))
make_round() {
    local n
    for ((n = 0; n < per_round; n++)); do
        case $((RANDOM % 20)) in
            0) echo "mousemove $(inside one)"; echo "click --delay 1 1" ;;
            1) echo "mousemove $(inside two)"; echo "click --delay 1 1" ;;
            2 | 3) echo "mousemove $(inside one)" ;;
            4 | 5) echo "mousemove $(inside two)" ;;
            6 | 7) echo "mousemove $(inside link)" ;;
            8 | 9) echo "mousemove $(inside bar1)" ;;
            10 | 11) echo "mousemove $(inside bar2)" ;;
            *) echo "mousemove $(inside page)" ;;
        esac
        echo "sleep 0.002"
    done >"$1"
}
check "the first sample is taken" sample
start=$(date +%s.%N)
worst=0
for ((round = 1; round <= rounds; round++)); do
    make_round "$E2E_OUT/round.xdo"
    xdotool "$E2E_OUT/round.xdo"
    t0=$(date +%s.%N)
    if ! sample; then echo "FAIL - no answer after round $round"; E2E_FAILS=$((E2E_FAILS + 1)); break; fi
    worst=$(awk -v w="$worst" -v a="$t0" -v b="$(date +%s.%N)" 'BEGIN { d = b - a; print (d > w ? d : w) }')
done
elapsed=$(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }')
screenshot after-soak
echo "$ACTIONS actions in $elapsed s; slowest answer after a round: $worst s"
cat "$E2E_OUT/samples.txt"
# The first round warms up what the platform makes once.
first=$(sed -n 2p "$E2E_OUT/samples.txt"); last=$(tail -1 "$E2E_OUT/samples.txt")
gdi0=$(echo "$first" | sed -E 's/.*gdi=([0-9]+).*/\1/'); gdi1=$(echo "$last" | sed -E 's/.*gdi=([0-9]+).*/\1/')
heap0=$(echo "$first" | sed -E 's/.*heap=([0-9]+).*/\1/'); heap1=$(echo "$last" | sed -E 's/.*heap=([0-9]+).*/\1/')
echo "GDI objects $gdi0 -> $gdi1; heap $heap0 -> $heap1 bytes"
check "the buttons were clicked (the bars moved)" test "$(echo "$last" | sed -E 's/.*clicks=([0-9]+).*/\1/')" != 0
check "GDI object count stays flat" test "$gdi1" -le "$((gdi0 + 10))"
check "heap stays flat (under 256 KB growth)" test "$heap1" -le "$((heap0 + 262144))"
xdotool mousemove $(inside next) sleep 0.2 click 1
wait_program "$E2E_PID" 30; rc=$?
expect_eq "installer exit code" 0 "$rc"
finish
