#!/bin/sh
# Installs what the build, the tests and the scripts need on a Debian machine,
# skipping what is already there. Safe to run again.
set -e

# Debian package       what uses it
packages="
g++-mingw-w64-i686     the DLLs and the test programs; i686-w64-mingw32-objdump (make bench)
cmake                  the build; ctest runs the tests
make                   the two commands
googletest             the test programs (built from its sources)
wine                   runs the test programs and installers: wine, wineserver, wineboot, winepath
wine32:i386            Wine's 32-bit half
nsis                   makensis builds the real installers
xvfb                   Xvfb, the tests' display
xdotool                the real mouse and keys
imagemagick            import (screenshots), convert and compare (pixels)
zip                    make dist packs the package
unzip                  make dist lists it; its test unpacks it
locales                the zh_CN locale that localedef makes for the code page 936 runs
fonts-wqy-microhei     the Chinese glyphs
fonts-wine             Tahoma and Wine's other fonts
"

have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

need=""
for p in $(printf '%s\n' "$packages" | awk 'NF { print $1 }'); do
    have "$p" || need="$need $p"
done

[ -z "$need" ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || { echo "missing:$need (run this as root, or install sudo)" >&2; exit 1; }
    SUDO="sudo"
fi

if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $SUDO dpkg --add-architecture i386
fi
echo "installing:$need"
$SUDO apt-get update -qq
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $need >/dev/null
