#!/bin/bash
# Runs every benchmark in build/bench and prints one table. Each benchmark
# prints lines "BENCH<TAB>name<TAB>measured<TAB>baseline<TAB>unit"; the ratio
# is measured / baseline, both taken in the same run.
BUILD_DIR="$(cd "$1" && pwd)"
. "$(dirname "$0")/wine-env.sh"
printf '%-84s %14s %14s %8s\n' "benchmark" "measured" "baseline" "ratio"
# One table row per BENCH line of a benchmark's output.
table() {
    tr -d '\r' | grep -E '^(BENCH|CHECK)' |
    while IFS=$'\t' read -r kind name measured baseline unit; do
        # A benchmark's own check that what it timed did paint.
        if [ "$kind" = CHECK ]; then
            [ "$measured" = painted ] || printf '%-84s %s\n' "$name" "$measured"
            continue
        fi
        ratio=$(awk -v m="$measured" -v b="$baseline" 'BEGIN { if (b > 0) printf "%.3f", m / b; else print "-" }')
        printf '%-84s %11.3f %-2s %11.3f %-2s %8s\n' "$name" "$measured" "$unit" "$baseline" "$unit" "$ratio"
    done
}
for exe in "$BUILD_DIR"/bench/*.exe; do
    [ -e "$exe" ] || continue
    (cd "$BUILD_DIR/bench" && wine "$exe" 2>/dev/null) | table
done
# Art by scale once more at 200 %, where the @2x files are the ones drawn.
(cd "$BUILD_DIR/bench" && POMEREL_SCREEN=1920x1080 "$(dirname "$0")/run-at-dpi.sh" "$BUILD_DIR" 192 "$BUILD_DIR/bench/scaled_art_bench.exe" \
    2>/dev/null) | table
echo
for flavour in x86-ansi x86-unicode; do
    dll="$BUILD_DIR/$flavour/Pomerel.dll"
    [ -f "$dll" ] || continue
    size=$(stat -c %s "$dll")
    awk -v s="$size" -v f="$flavour" 'BEGIN { printf "Pomerel.dll (%s): %d bytes (%.1f KB; limit 128 KB)\n", f, s, s / 1024 }'
    # mawk has no strtonum: the shell reads the hexadecimal sizes.
    i686-w64-mingw32-objdump -h "$dll" | awk 'NR > 4 && /^ +[0-9]/ { print $2, $3 }' |
        while read -r section hex; do printf '  %-8s %6d bytes\n' "$section" "$((16#$hex))"; done
done
