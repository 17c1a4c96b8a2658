#!/bin/sh
# Installs what the build and the tests need on a Debian machine, skipping
# what is already there. Safe to run again.
set -e

need=""
have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

for p in g++-mingw-w64-i686 wine wine32:i386 nsis xvfb xdotool imagemagick \
         fonts-wqy-microhei fonts-wine cmake make googletest x11-utils zip locales; do
    have "$p" || need="$need $p"
done

[ -z "$need" ] && exit 0

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $SUDO dpkg --add-architecture i386
fi
echo "installing:$need"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $need >/dev/null
