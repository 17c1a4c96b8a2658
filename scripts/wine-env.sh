# Sourced: the Wine settings every run uses. BUILD_DIR must be set.
export WINEPREFIX="${POMEREL_WINEPREFIX:-$BUILD_DIR/wineprefix}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win32
