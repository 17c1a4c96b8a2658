#!/bin/bash
# The four dialogs' built-in Chinese button captions read back right while the
# dialogs are up: the 8-bit installer on code page 936, the system it is made
# for; the Unicode installer on code page 1252, where only UTF-16 holds them.
. "$(dirname "$0")/lib.sh" "$1" dialog_captions
convert -size 335x191 gradient:'#1d4f91-#8fb4e0' "$E2E_OUT/bg.png"
exe=$(build_installer "$E2E_SRC/dialog_captions_test.nsi" -DBG="$(winepath_w "$E2E_OUT/bg.png")") || exit 1
codepage=1252
if [ "$E2E_FLAVOUR" = x86-ansi ]; then
    codepage=936
    LC_ALL=zh_CN.UTF-8 start_program "$exe"
else
    start_program "$exe"
fi
installer=$E2E_PID
helper="$E2E_BUILD/tests/window_texts.exe"
# name, then the left and right captions
while read -r name left right; do
    texts="$E2E_OUT/$name.txt"
    if window=$(wait_window "^Captions $name\$" 30); then
        wait_focus "$window" 30
        shot_settled "$name" 30
        wine "$helper" "Captions $name" "$(winepath_w "$texts")" 1007 1008 1001 >/dev/null 2>&1
        key_until_gone "^Captions $name\$" Escape
    fi
    line() { grep "^$1=" "$texts" 2>/dev/null | cut -d= -f2-; }
    expect_eq "$name: the dialog's title" "Captions $name" "$(line 0)"
    expect_eq "$name: the title line" "Captions $name" "$(line 1001)"
    expect_eq "$name: the left button" "$left" "$(line 1007)"
    expect_eq "$name: the right button" "$right" "$(line 1008)"
done <<'CAPTIONS'
Version 是 否
Running 立即安装 下次再说
DiskSpace 已删除,重试 选择其他路径
Warning 确定 取消
CAPTIONS
wait_program "$installer" 60; rc=$?
result="$E2E_OUT/result.txt"
expect_eq "installer exit code" 0 "$rc"
expect_eq "system code page" "$codepage" "$(grep codepage= "$result" | cut -d= -f2 | tr -d '\r')"
expect_eq "the last dialog answered" CANCEL "$(grep last= "$result" | cut -d= -f2 | tr -d '\r')"
finish
