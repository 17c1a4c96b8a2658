#!/bin/bash
# Both samples, built stock (-DPOMEREL_STOCK) and skinned, walked with the same
# steps (scripts/demo-walk.sh) while a screen reader reads every page: each
# control of the stock walk reads alike in the skinned one (name, role,
# state, value, default action), but the plug-in's own items, which read as
# what they are: the link a link with its default action, the custom window's
# boxes "Minimize" and "Close", the bar its percentage. The plug-in's dialogs
# (message boxes in the stock build) are dialogs named by their title.
. "$(dirname "$0")/lib.sh" "$1" sample_access
base="$E2E_OUT"

# The steps of each walk: the pages, then the dialogs.
pages_example="01-welcome 02-welcome-link 05-folder 08-install 09-finish"
dialogs_example="03-warning-dialog 04-version-dialog 06-running-dialog 07-diskspace-dialog"
pages_modernui="01-welcome 03-licence 05-directory 06-components 07-install 08-finish"
dialogs_modernui="02-link-dialog 04-quit-dialog"

# own FILE: the line numbers of the plug-in's own items in a skinned walk.
own() {
    awk -F'|' '$6 == 30 || (($5 == "Minimize" || $5 == "Close") && $6 == 43) || $2 == "msctls_progress32" { print NR }' "$1"
}
# but LINES FILE [unfocused]: FILE without those lines, and without the free
# space the directory page reads, which the disk sets; "unfocused" clears
# the focused bit (4) of the rest: where the skinned walk has the focus on
# one of the plug-in's items (a clicked link takes the focus, a stock static
# does not), the stock walk has it on another control.
but() {
    awk -F'|' -v OFS='|' -v skip=" $1 " -v clear="${3:-}" 'index(skip, " " FNR " ") == 0 {
        if (clear != "") { d = substr($7, 8, 1); v = index("0123456789abcdef", d) - 1
            if (v % 8 >= 4) v -= 4; $7 = substr($7, 1, 7) substr("0123456789abcdef", v + 1, 1) }
        print }' "$2" | tr -d '\r' | sed 's/|Space available: [^|]*|/|Space available: (free space)|/'
}
# focus_own LINES FILE: "unfocused" when one of those lines has the focus.
focus_own() { awk -F'|' -v skip=" $1 " 'index(skip, " " FNR " ") && substr($7, 8, 1) ~ /[4567cdef]/ { print "unfocused"; exit }' "$2"; }
# field FILE LINE N
field() { sed -n "$2p" "$1" | tr -d '\r' | cut -d'|' -f"$3"; }

walk() {  # walk SAMPLE NSI FOLDER MODE [defines]
    local sample=$1 nsi=$2 folder=$3 mode=$4 exe; shift 4
    E2E_OUT="$base/$sample-$mode"; mkdir -p "$E2E_OUT"
    exe=$(build_installer "$nsi" "$@") || exit 1
    rm -rf "$(winepath_u 'C:\users\'"$(whoami)"'\Temp\'"$folder")"
    LC_ALL=C.UTF-8 "$E2E_ROOT/scripts/demo-walk.sh" "$E2E_OUT/walk" "$exe" "$sample" >"$E2E_OUT/walk.log" 2>&1
    rc=$?
    expect_eq "$sample $mode: the walk ends, exit code 0" 0 "$rc"
    [ "$rc" = 0 ] || cat "$E2E_OUT/walk.log"
    E2E_OUT="$base"
}

for sample in example modernui; do
    case $sample in
        example) nsi=Example.nsi folder=PomerelExample ;;
        modernui) nsi=ModernUI.nsi folder=PomerelModernUI ;;
    esac
    walk $sample "$E2E_ROOT/examples/$nsi" $folder stock -DPOMEREL_STOCK
    walk $sample "$E2E_ROOT/examples/$nsi" $folder skin
    s="$base/$sample-stock/walk" k="$base/$sample-skin/walk"
    pages=pages_$sample dialogs=dialogs_$sample
    for step in ${!pages}; do
        if [ ! -s "$s/$step.acc" ] || [ ! -s "$k/$step.acc" ]; then
            check "$sample $step: both walks read the page" false
            continue
        fi
        skip=$(own "$k/$step.acc" | tr '\n' ' ')
        expect_eq "$sample $step: the same controls" "$(wc -l <"$s/$step.acc")" "$(wc -l <"$k/$step.acc")"
        focus=$(focus_own "$skip" "$k/$step.acc")
        [ -n "$focus" ] && echo "note - $sample $step: the focus is on a plug-in item in the skinned walk"
        diff <(but "$skip" "$s/$step.acc" $focus) <(but "$skip" "$k/$step.acc" $focus) >"$base/$sample-$step.diff"
        check "$sample $step: every control but the plug-in's own reads as stock" test ! -s "$base/$sample-$step.diff"
        cat "$base/$sample-$step.diff"
        for n in $skip; do
            line=$(sed -n "${n}p" "$k/$step.acc" | tr -d '\r')
            case "$(field "$k/$step.acc" "$n" 2)|$(field "$k/$step.acc" "$n" 6)" in
                Static\|30) expect_eq "$sample $step: the link, with its default action" Jump "$(field "$k/$step.acc" "$n" 9)" ;;
                Button\|43) check "$sample $step: the box $(field "$k/$step.acc" "$n" 5) is a push button with Press" \
                    test "$(field "$k/$step.acc" "$n" 9)" = Press ;;
                msctls_progress32\|48) expect_eq "$sample $step: the bar's value is its percentage" 100% \
                    "$(field "$k/$step.acc" "$n" 8)" ;;
                *) check "$sample $step: a plug-in item reads as what it is ($line)" false ;;
            esac
        done
    done
    # The window's boxes, on every page of the custom window.
    [ $sample = example ] && for step in ${!pages}; do
        check "example $step: the boxes are named Minimize and Close" \
            test "$(awk -F'|' '$6 == 43 && ($5 == "Minimize" || $5 == "Close") { print $5 }' "$k/$step.acc" | tr -d '\r' | tr '\n' ' ')" = "Minimize Close "
    done
    # The dialogs: the plug-in's reads as a dialog (role 18); Wine reads the
    # stock message box's window as a client (10). Both are named by their
    # title and read the question as a text.
    title="Pomerel Example"; [ $sample = modernui ] && title="Pomerel Modern UI"
    for step in ${!dialogs}; do
        sd="$base/$sample-stock/walk/$step.dialog.acc" kd="$base/$sample-skin/walk/$step.dialog.acc"
        expect_eq "$sample $step: the skinned dialog is a dialog named by its title" "$title|18" \
            "$(awk -F'|' 'NR == 1 { print $5 "|" $6 }' "$kd" 2>/dev/null | tr -d '\r')"
        expect_eq "$sample $step: the stock one is named by its title" "$title" \
            "$(awk -F'|' 'NR == 1 { print $5 }' "$sd" 2>/dev/null | tr -d '\r')"
        question=$(awk -F'|' '$3 == 1005 { print $5; exit }' "$kd" 2>/dev/null | tr -d '\r')
        check "$sample $step: both read the question ($question)" \
            test -n "$question" -a -n "$(grep -F "|Static|" "$sd" 2>/dev/null | grep -F "|$question")"
    done
done
finish
