#!/bin/sh
# Makes the plug-in's own embedded art with ImageMagick. The output is
# committed; run this again only to change the art.
#   108 close box, 109 minimise box: 12 x 50, five 12 x 10 frames
#   112 push button: 85 x 135, five 85 x 27 frames
#   103 warning triangle 45 x 40, 107 red sign 43 x 45: 8-bit palette bitmaps
#   (drawn in true colour, then stored with their own few colours: the same
#   pixels in half the bytes)
#   1108, 1109, 1112: the same three at twice the size, for 200 %
# Frame order: normal, hover, pressed, disabled, focused.
set -e
cd "$(dirname "$0")/images"
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT

# The three sprites at scale $1, with the file names' suffix $2, stored as
# JPEG options $3 (the large ones with colour at half resolution: the DLL
# stays under 64 KB).
sprites() {
s=$1 at=$2 jpeg=$3

# One 12 x 10 frame: a mark in colour $2 on blue $1; $3 draws the mark.
box_frame() {
    convert -size $((12 * s))x$((10 * s)) "xc:$1" -stroke "$2" -strokewidth 1.6 -fill none \
        -draw "scale $s,$s $3" "$4"
}
cross='line 3,2 8,7 line 8,2 3,7'
bar='line 3,6 8,6'
i=0
for colours in "#2a6fc0 #ffffff" "#3d86d8 #cfe6ff" "#1c4f8f #7fb0e8" "#7f93aa #c4ccd6" "#2a6fc0 #ffffff"; do
    set -- $colours
    box_frame "$1" "$2" "$cross" "$t/close$i.png"
    box_frame "$1" "$2" "$bar" "$t/min$i.png"
    i=$((i + 1))
done
convert "$t"/close0.png "$t"/close1.png "$t"/close2.png "$t"/close3.png "$t"/close4.png -append \
    -strip $jpeg "close$at.jpg"
convert "$t"/min0.png "$t"/min1.png "$t"/min2.png "$t"/min3.png "$t"/min4.png -append \
    -strip $jpeg "minimise$at.jpg"

# One 85 x 27 button frame: a vertical gradient $1 -> $2 with rounded corners
# on the dialog's near-white, and a thin border $3.
button_frame() {
    local size=$((85 * s))x$((27 * s))
    convert -size $size "gradient:$1-$2" "$t/g.png"
    convert -size $size xc:"#fafdff" -fill "$3" \
        -draw "roundrectangle 0,0 $((85 * s - 1)),$((27 * s - 1)) $((4 * s)),$((4 * s))" "$t/border.png"
    convert -size $size xc:black -fill white \
        -draw "roundrectangle $s,$s $((84 * s - 1)),$((26 * s - 1)) $((3 * s)),$((3 * s))" "$t/mask.png"
    convert "$t/border.png" "$t/g.png" "$t/mask.png" -composite "$4"
}
button_frame "#4f9be8" "#1f5fae" "#184a88" "$t/b0.png"
button_frame "#78b6f2" "#3d82cf" "#2a64a8" "$t/b1.png"
button_frame "#1f5fae" "#4f9be8" "#123a6c" "$t/b2.png"
button_frame "#c8c8c8" "#9a9a9a" "#7a7a7a" "$t/b3.png"
button_frame "#4f9be8" "#1f5fae" "#0b2f5c" "$t/b4.png"
convert "$t"/b0.png "$t"/b1.png "$t"/b2.png "$t"/b3.png "$t"/b4.png -append \
    -strip $jpeg "button$at.jpg"
}
sprites 1 "" "-quality 92 -sampling-factor 1x1"
sprites 2 @2x "-quality 85 -sampling-factor 2x2"

# The two icons, on RGB 250, 253, 255.
convert -size 45x40 xc:"rgb(250,253,255)" -fill "#f5c400" -stroke "#9a7400" -strokewidth 1.5 \
    -draw "polygon 22.5,2 43,38 2,38" -stroke none -fill "#3a3000" \
    -draw "rectangle 21,13 24,28" -draw "rectangle 21,31 24,34" \
    -type TrueColor -define bmp:format=bmp3 -compress none "BMP3:$t/warning.bmp"
convert -size 43x45 xc:"rgb(250,253,255)" -fill "#d62020" -stroke "#8c1010" -strokewidth 1.5 \
    -draw "circle 21,22 21,2" -stroke white -strokewidth 4 \
    -draw "line 13,14 29,30" -draw "line 29,14 13,30" \
    -type TrueColor -define bmp:format=bmp3 -compress none "BMP3:$t/error.bmp"
for icon in warning error; do
    convert "$t/$icon.bmp" +dither -colors 256 -type Palette -define bmp:format=bmp3 -compress none \
        "BMP3:$icon.bmp"
done
# ImageMagick writes all 256 palette entries; keep only those the pixels use.
python3 - warning.bmp error.bmp <<'PY'
import struct, sys
for path in sys.argv[1:]:
    data = bytearray(open(path, "rb").read())
    offset, header = struct.unpack("<I", data[10:14])[0], struct.unpack("<I", data[14:18])[0]
    width, height = struct.unpack("<ii", data[18:26])
    pixels, stride = data[offset:], (width + 3) & ~3
    used = 1 + max(pixels[r * stride + c] for r in range(abs(height)) for c in range(width))
    out = data[:14 + header] + data[14 + header:14 + header + used * 4] + pixels
    struct.pack_into("<I", out, 2, len(out))
    struct.pack_into("<I", out, 10, 14 + header + used * 4)
    struct.pack_into("<I", out, 46, used)
    open(path, "wb").write(out)
PY
