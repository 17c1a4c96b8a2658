# Sourced by the sample tests after lib.sh: checks of one walked page, read
# from its screenshot (NN-step.png) and its control report (NN-step.txt, made
# by tests/window_report.exe: "depth class id left top right bottom fits text").

# stock_grey_pixels STEP EXCLUDE_REGEX: how many pixels of the installer's
# window show the stock face colour, leaving out the controls whose class (or
# "depth class", or "depth class id") matches EXCLUDE_REGEX: their look is
# the system's or the host's on purpose.
stock_grey_pixels() {
    local report="$E2E_OUT/walk/$1.txt" shot="$E2E_OUT/walk/$1.png"
    local face window draw
    face=$(sed -n 's/^btnface=//p' "$report" | tr -d '\r')
    window=$(awk '$1 == 0 { print $4, $5, $6, $7; exit }' "$report")
    set -- $window "$2"
    draw=$(awk -v x0="$1" -v y0="$2" -v skip="$5" 'NR > 2 && $1 > 0 && ($2 ~ skip || ($1 " " $2) ~ skip || ($1 " " $2 " " $3) ~ skip) {
        printf "-draw \"rectangle %d,%d %d,%d\" ", $4 - x0, $5 - y0, $6 - x0 - 1, $7 - y0 - 1 }' "$report")
    eval convert "\"$shot\"" -crop "$(($3 - $1))x$(($4 - $2))+$1+$2" +repage -fill magenta $draw \
        -fill black +opaque "\"rgb($face)\"" -fill white -opaque "\"rgb($face)\"" \
        -format "'%[fx:int(mean*w*h+0.5)]'" info:
}

# clipped_controls STEP DEPTH_REGEX: the texts that do not fit their control,
# or whose control reaches out of the window's client area, among the
# controls with a text at a matching depth.
clipped_controls() {
    awk -v depths="$2" 'NR > 2 && $1 == 0 { l = $4; t = $5; r = $6; b = $7 }
        NR > 2 && $1 > 0 && $1 ~ depths && NF > 8 && ($8 == 0 || $4 < l || $5 < t || $6 > r || $7 > b) {
            printf "%s %s (%s) ", $2, $3, $9 }' "$E2E_OUT/walk/$1.txt" | tr -d '\r'
}

# check_pages EXCLUDE_REGEX DEPTH_REGEX STEP...: both checks on every step.
check_pages() {
    local exclude="$1" depths="$2" step grey
    shift 2
    for step in "$@"; do
        if [ ! -s "$E2E_OUT/walk/$step.txt" ]; then
            check "$step: the walk reached the page" false
            continue
        fi
        grey=$(stock_grey_pixels "$step" "$exclude")
        expect_eq "$step: no stock grey where the sample paints" 0 "$grey"
        expect_eq "$step: no clipped text" "" "$(clipped_controls "$step" "$depths")"
    done
}

# edge_ink STEP DEPTH_REGEX: the texts of statics at a matching depth whose
# ink reaches the control's last column or last row on the screenshot: a
# text cut mid-glyph. The control's top-right pixel is its background.
edge_ink() {
    local report="$E2E_OUT/walk/$1.txt" shot="$E2E_OUT/walk/$1.png"
    awk -v depths="$2" 'NR > 2 && $1 > 0 && $1 ~ depths && $2 == "Static" && NF > 8 { print $4, $5, $6, $7, $3 }' \
        "$report" | tr -d '\r' | while read -r l t r b id; do
        local w=$((r - l)) h=$((b - t)) bg ink
        [ "$w" -gt 1 ] && [ "$h" -gt 1 ] || continue
        bg=$(convert "$shot" -crop "1x1+$((r - 1))+$t" -depth 8 txt:- | tail -1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/')
        ink=$( { convert "$shot" -crop "1x${h}+$((r - 1))+$t" -depth 8 txt:-; convert "$shot" -crop "${w}x1+$l+$((b - 1))" -depth 8 txt:-; } |
            awk -F'[,:() ]+' -v bg="$bg" 'BEGIN { split(bg, c, " ") } /^[0-9]/ {
                d = 0; for (i = 1; i <= 3; i++) { v = $(i + 2) - c[i]; if (v < 0) v = -v; if (v > d) d = v }
                if (d > 80) n++ } END { print n + 0 }')
        [ "$ink" -gt 0 ] && printf '%s(%s px) ' "$id" "$ink"
    done
}

# walk_sample example|modernui NSI INSTALL_FOLDER: builds the sample, empties
# its install folder (under the user's Temp), walks it (scripts/demo-walk.sh)
# into $E2E_OUT/walk; sets exe, instdir and walk_rc (the installer's exit code).
walk_sample() {
    exe=$(build_installer "$2") || exit 1
    instdir="$(winepath_u 'C:\users\'"$(whoami)"'\Temp\'"$3")"
    rm -rf "$instdir"
    "$E2E_ROOT/scripts/demo-walk.sh" "$E2E_OUT/walk" "$exe" "$1" >"$E2E_OUT/walk.log" 2>&1
    walk_rc=$?
    cat "$E2E_OUT/walk.log"
}
