#!/bin/bash
# The Modern UI 2 sample, walked in English and in Simplified Chinese: the
# link's dialog, Cancel's question (answered "stay") and every page; by pixels, no stock grey on the skinned main
# window (the pages themselves stay Modern UI's) and no clipped text on its
# buttons or the link, and a full install bar at the end; the files
# installed, exit code 0.
. "$(dirname "$0")/lib.sh" "$1" modernui
. "$E2E_SRC/sample_checks.sh"
exe=$(build_installer "$E2E_ROOT/examples/ModernUI.nsi") || exit 1
instdir="$(winepath_u 'C:\users\'"$(whoami)"'\Temp\PomerelModernUI')"
base="$E2E_OUT"
for language in en zh; do
    E2E_OUT="$base/$language"
    mkdir -p "$E2E_OUT"
    rm -rf "$instdir"
    locale=C.UTF-8; [ $language = zh ] && locale=zh_CN.UTF-8
    LC_ALL=$locale "$E2E_ROOT/scripts/demo-walk.sh" "$E2E_OUT/walk" "$exe" modernui >"$E2E_OUT/walk.log" 2>&1; rc=$?
    cat "$E2E_OUT/walk.log"
    expect_eq "$language: installer exit code" 0 "$rc"
    check "$language: the link's and the quit question's dialogs" test -s "$E2E_OUT/walk/02-link-dialog.png" -a -s "$E2E_OUT/walk/04-quit-dialog.png"
    check "$language: both sections installed" test -f "$instdir/file10.txt" -a -f "$instdir/notes.txt"
    title=$(awk '$1 == 0 { $1 = $2 = $3 = $4 = $5 = $6 = $7 = $8 = ""; print; exit }' "$E2E_OUT/walk/01-welcome.txt")
    case $language in
        en) check "en: an English installer ($title)" grep -q "Setup" <<<"$title" ;;
        zh) check "zh: a Chinese installer ($title)" grep -q "安装" <<<"$title" ;;
    esac
    # The page dialog and the header's icon are Modern UI's; the window around
    # them, its buttons and the link are skinned.
    check_pages '^1 #32770$|^1 Static 1039$' '^1$' 01-welcome 03-licence 05-directory 06-components 07-install 08-finish
    # What a screen reader reads (scripts/demo-walk.sh): the link, the
    # dialogs, the bar.
    check "$language: the link reads as a link" grep -q '|30|00[0-9a-f]*||Jump' "$E2E_OUT/walk/01-welcome.acc"
    for shot in 02-link-dialog 04-quit-dialog; do
        check "$language: $shot: a dialog named by its title" \
            grep -q '^0|#32770|0|1|Pomerel Modern UI|18|' "$E2E_OUT/walk/$shot.dialog.acc"
    done
    check "$language: the bar reads as a progress bar at 100%" \
        grep -q '|msctls_progress32|1004|1||48|[0-9a-f]*|100%|' "$E2E_OUT/walk/07-install.acc"
    link=$(awk '$1 == 2 && $2 == "Static" { fits = $8 } END { print fits }' "$E2E_OUT/walk/01-welcome.txt")
    expect_eq "$language: the welcome page's link fits" 1 "$link"
    # The install bar, done, with the range NSIS gave it: full, its fill 2 short of its width.
    bar=$(awk '$2 == "msctls_progress32" && $3 == 1004 { print $4, $5, $6 - $4 }' "$E2E_OUT/walk/07-install.txt")
    read -r _ _ width <<<"$bar"
    expect_eq "$language: the finished install bar's fill ends at its right end" $((${width:-0} - 2)) \
        "$(green_columns "$E2E_OUT/walk/07-install.png" "$bar")"
done
E2E_OUT="$base"
finish
