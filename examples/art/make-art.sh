#!/bin/sh
# Makes the sample installer's art with ImageMagick. The output is committed
# beside this script; run it again only to change the art.
set -e
cd "$(dirname "$0")"

# Installer background: a soft blue gradient with a light band at the bottom
# where the buttons sit.
convert -size 500x390 gradient:"#eaf3fc"-"#b9d6f2" \
    -fill "#f7fbff" -draw "rectangle 0,300 500,390" \
    -fill "#2a6fc0" -draw "rectangle 0,0 500,6" \
    -strip -quality 90 background.jpg

# Page background (the inner page dialog).
convert -size 480x250 gradient:"#f7fbff"-"#e3eefa" -strip -quality 90 page.jpg

# Button sprite: five 75 x 23 frames, normal, hover, pressed, disabled, focused.
frame() {
    convert -size 75x23 "gradient:$1-$2" \( -size 75x23 xc:none -fill white \
        -draw "roundrectangle 0,0 74,22 4,4" \) -compose DstIn -composite \
        -fill none -stroke "$3" -draw "roundrectangle 0,0 74,22 4,4" "$4"
}
t=$(mktemp -d); trap 'rm -rf "$t"' EXIT
frame "#4f9be8" "#1f5fae" "#184a88" "$t/0.png"
frame "#7dbaf4" "#3b84d2" "#2a64a8" "$t/1.png"
frame "#1a528f" "#3f86d0" "#0f3563" "$t/2.png"
frame "#cfcfcf" "#a5a5a5" "#8a8a8a" "$t/3.png"
frame "#4f9be8" "#1f5fae" "#ffd24a" "$t/4.png"
convert "$t/0.png" "$t/1.png" "$t/2.png" "$t/3.png" "$t/4.png" -background none -append button.png

# Progress bar: a track and a fill, stretched by the plug-in.
convert -size 200x20 gradient:"#d9dee4"-"#f4f6f8" -fill none -stroke "#9aa4ae" \
    -draw "rectangle 0,0 199,19" track.png
convert -size 200x18 gradient:"#8fd14f"-"#4c9a1e" fill.png

# Message dialog background, 335 x 191: a blue title band over white.
convert -size 335x191 xc:"#fafdff" \
    \( -size 335x40 gradient:"#3b84d2"-"#1f5fae" \) -geometry +0+0 -composite \
    -fill none -stroke "#1f5fae" -draw "rectangle 0,0 334,190" \
    -strip -quality 92 dialog.jpg
