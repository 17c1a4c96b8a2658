#!/bin/bash
# A real installer passes values through the plug-in untouched, the plug-in
# stays loaded after its call, and the installer's plug-in folder is removed.
. "$(dirname "$0")/lib.sh" "$1" stack
exe=$(build_installer "$E2E_SRC/stack_test.nsi") || exit 1
start_program "$exe"
wait_program "$E2E_PID" 60; rc=$?
result="$E2E_OUT/result.txt"
expect_eq "installer exit code" 0 "$rc"
expect_eq "values below the call are untouched" "popped=first,second,bottom" "$(grep popped "$result" | tr -d '\r')"
expect_eq "module still loaded after DllInitalize" "loaded=yes" "$(grep loaded "$result" | tr -d '\r')"
expect_eq "stack usable after DllUnInitalize" "after=after" "$(grep after= "$result" | tr -d '\r')"
pdir=$(winepath_u "$(grep pluginsdir "$result" | cut -d= -f2- | tr -d '\r')")
check "plug-in folder is gone ($pdir)" test -n "$pdir" -a ! -e "$pdir"
finish
