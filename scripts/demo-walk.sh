#!/bin/bash
# Runs the sample installer on the current (virtual) display, takes a
# screenshot of each page and of each message dialog, and answers with Enter.
OUT="$1"
# The dialogs' built-in captions are code page 936 text: show them as meant.
LC_ALL=zh_CN.UTF-8 wine "$OUT/PomerelExample.exe" >"$OUT/installer.log" 2>&1 &
pid=$!
shot=0 last=""
for ((i = 0; i < 600; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    id=$(xdotool search --onlyvisible --name "Pomerel" 2>/dev/null | tail -1)
    if [ -z "$id" ]; then sleep 0.2; continue; fi
    sleep 1.5  # let the page finish painting (and the install page finish)
    title=$(xdotool getwindowname "$id" 2>/dev/null)
    shot=$((shot + 1))
    import -window root "$OUT/page-$(printf %02d $shot).png" 2>/dev/null
    echo "screenshot $shot: $title"
    xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus "$id" 2>/dev/null
    xdotool key Return
    sleep 1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "the installer did not finish"; kill "$pid"; exit 1
fi
wait "$pid"; rc=$?
echo "installer exit code $rc; screenshots in $OUT"
exit $rc
