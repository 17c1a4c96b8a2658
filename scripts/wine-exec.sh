#!/bin/sh
# ctest's emulator: runs one Windows test program under Wine.
BUILD_DIR="${POMEREL_BUILD_DIR:-$(cd "$(dirname "$0")/../build" 2>/dev/null && pwd)}"
. "$(dirname "$0")/wine-env.sh"
exec wine "$@"
