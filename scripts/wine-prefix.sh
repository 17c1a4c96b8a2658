#!/bin/sh
# Makes the Wine prefix of a build folder on first use: 32-bit, no crash
# dialog, no window manager, Wine's own fonts, and "宋体" resolving to a CJK font.
set -e
BUILD_DIR="$1"
. "$(dirname "$0")/wine-env.sh"
# Wine names Unix files in the Unix locale's character set. An ungenerated
# Chinese locale leaves it ASCII and Chinese file names fail, so the code page
# 936 runs use a locale of their own (LOCPATH, set by with-display.sh).
if [ ! -d "$BUILD_DIR/locale/zh_CN.UTF-8" ]; then
    mkdir -p "$BUILD_DIR/locale"
    localedef -i zh_CN -f UTF-8 "$BUILD_DIR/locale/zh_CN.UTF-8" >>"$BUILD_DIR/locale.log" 2>&1 || true
fi
[ -f "$WINEPREFIX/.pomerel-ready" ] && exit 0
rm -rf "$WINEPREFIX"
mkdir -p "$(dirname "$WINEPREFIX")"
wineboot -i >"$BUILD_DIR/wineboot.log" 2>&1
reg() { wine reg add "$@" /f >>"$BUILD_DIR/wineboot.log" 2>&1; }
reg 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0
reg 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N
reg 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N
LC_ALL=zh_CN.UTF-8 reg 'HKCU\Software\Wine\Fonts\Replacements' /v '宋体' /d 'WenQuanYi Micro Hei'
reg 'HKCU\Software\Wine\Fonts\Replacements' /v SimSun /d 'WenQuanYi Micro Hei'
fonts="$WINEPREFIX/drive_c/windows/Fonts"
mkdir -p "$fonts"
for f in /usr/share/wine/fonts/*.ttf /usr/share/fonts/truetype/wqy/*.tt?; do
    [ -f "$f" ] && ln -sf "$f" "$fonts/"
done
wineserver -w
touch "$WINEPREFIX/.pomerel-ready"
