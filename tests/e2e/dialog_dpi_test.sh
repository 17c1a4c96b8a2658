#!/bin/bash
# At 125, 150 and 200 % (LogPixels 120, 144, 192) the dialogs grow with the
# installer: centred, every rectangle and font scaled, every skinned control
# and icon covering its grown rectangle, the region keeping the art's edge
# on all four sides (dialog_dpi_run.sh, in a prefix at each DPI).
. "$(dirname "$0")/lib.sh" "$1" dialog_dpi
for dpi in 120 144 192; do run_at_dpi "$dpi" "$E2E_SRC/dialog_dpi_run.sh"; done
finish
