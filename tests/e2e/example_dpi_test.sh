#!/bin/bash
# Both samples at 125, 150 and 200 % (LogPixels 120, 144, 192), walked as at
# 100 %: the custom window laid out by the DPI, its dialogs inside it; on
# every page no stock grey where the sample paints, no text that does not
# fit its control, no ink on a text's last column or row
# (example_dpi_run.sh, in a prefix at each DPI).
. "$(dirname "$0")/lib.sh" "$1" example_dpi
for dpi in 120 144 192; do run_at_dpi "$dpi" "$E2E_SRC/example_dpi_run.sh"; done
finish
