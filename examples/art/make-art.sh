#!/bin/sh
# Makes the samples' art with ImageMagick. The output is committed beside
# this script; run it again only to change the art.
#   window.png   500 x 360  Example.nsi's whole window: title band, page area, button band
#   page.png     500 x 300  its pages' background: the title band, flat where the texts sit
#   minimise.png, close.png  18 x 80: five 18 x 16 frames of the window's own buttons
#   button.png   80 x 130  five 80 x 26 frames of the push buttons: pills with
#                soft edges over what lies beneath
#   mui-background.jpg  ModernUI.nsi's main window, stretched to it
#   mui-button.png  80 x 130  its push buttons' five frames, opaque
#   track.png, fill.png  the painted install bar
#   dialog.jpg   335 x 191  the message dialogs
#   check.png, radio.png  14 x 112: eight 14 x 14 frames of the check box and
#                radio buttons, with soft edges over the page: unchecked normal,
#                hover, pressed, disabled, then the same checked
# Frame order: normal, hover, pressed, disabled, focused.
set -e
cd "$(dirname "$0")"
t=$(mktemp -d); trap 'rm -rf "$t"' EXIT
font=DejaVu-Sans-Bold

# The custom window: the title is part of the image. Its pages cover the top
# 500 x 300 with page.png, which repeats the title band; window.png shows
# in the button band below them.
title_band() {
    convert "$1" \( -size 500x40 gradient:"#3b84d2"-"#1f5fae" \) -geometry +0+0 -composite \
        -fill white -font "$font" -pointsize 15 -annotate +16+26 "Pomerel Example" "$1"
}
convert -size 500x360 xc:"#f5f9fd" -fill "#f7fbff" -draw "rectangle 0,300 499,359" \
    -fill "#c9def4" -draw "rectangle 0,299 499,299" "$t/window.png"
title_band "$t/window.png"
convert "$t/window.png" -fill none -stroke "#1f5fae" -draw "rectangle 0,0 499,359" -strip window.png

# Pages: one flat colour (#f5f9fd) under the texts, a band of colour at the right.
convert -size 500x300 xc:"#f5f9fd" \
    \( -size 90x260 gradient:"#d9e8f8"-"#9cc3ec" \) -geometry +410+40 -composite \
    -fill "#2a6fc0" -draw "rectangle 410,40 412,299" "$t/page.png"
title_band "$t/page.png"
convert "$t/page.png" -fill none -stroke "#1f5fae" -draw "line 0,0 499,0 line 0,0 0,299 line 499,0 499,299" \
    -strip page.png

# The window's minimise and close boxes: a mark on the title band's blue.
box() {
    convert -size 18x16 "xc:$1" -stroke "$2" -strokewidth 2 -fill none -draw "$3" "$4"
}
i=0
for colours in "#2a73c6 #ffffff" "#4d95e3 #ffffff" "#174f8f #cfe0f5" "#7f93aa #c4ccd6" "#2a73c6 #ffd24a"; do
    set -- $colours
    box "$1" "$2" "line 5,11 12,11" "$t/min$i.png"
    box "$1" "$2" "line 5,4 12,11 line 12,4 5,11" "$t/close$i.png"
    i=$((i + 1))
done
convert "$t"/min0.png "$t"/min1.png "$t"/min2.png "$t"/min3.png "$t"/min4.png -append -strip minimise.png
convert "$t"/close0.png "$t"/close1.png "$t"/close2.png "$t"/close3.png "$t"/close4.png -append -strip close.png

# Push buttons: 80 x 26 pills with soft edges, transparent around them, so
# the window's band (or a page) shows through: a 1-pixel rim and a gradient.
pill() {  # pill WIDTH HEIGHT INSET OUT: the pill's shape, white on black
    convert -size "$1x$2" xc:black -fill white \
        -draw "roundrectangle $3,$3 $(($1 - 1 - $3)),$(($2 - 1 - $3)) $(($2 / 2 - $3)),$(($2 / 2 - $3))" "$4"
}
pill 80 26 0 "$t/outer.png"
pill 80 26 1 "$t/inner.png"
frame() {  # frame TOP BOTTOM RIM OUT
    convert \( -size 80x26 "xc:$3" "$t/outer.png" -alpha off -compose CopyOpacity -composite \) \
        \( -size 80x26 "gradient:$1-$2" "$t/inner.png" -alpha off -compose CopyOpacity -composite \) \
        -compose Over -composite "PNG32:$4"
}
frame "#4f9be8" "#1f5fae" "#184a88" "$t/0.png"
frame "#7dbaf4" "#3b84d2" "#2a64a8" "$t/1.png"
frame "#1a528f" "#3f86d0" "#0f3563" "$t/2.png"
frame "#c9d3de" "#a3b1c2" "#8797aa" "$t/3.png"  # disabled: blue-grey, never the stock face
frame "#4f9be8" "#1f5fae" "#ffd24a" "$t/4.png"
convert "$t/0.png" "$t/1.png" "$t/2.png" "$t/3.png" "$t/4.png" -append -strip "PNG32:button.png"

# The Modern UI sample's push buttons: opaque 80 x 26 frames with rounded
# corners drawn on its button band's colour.
mui_frame() {
    convert -size 80x26 xc:"#f7fbff" \( -size 80x26 "gradient:$1-$2" \
        \( -size 80x26 xc:black -fill white -draw "roundrectangle 0,0 79,25 4,4" \) \
        -alpha off -compose CopyOpacity -composite \) -compose Over -composite \
        -fill none -stroke "$3" -draw "roundrectangle 0,0 79,25 4,4" -alpha off "$4"
}
mui_frame "#4f9be8" "#1f5fae" "#184a88" "$t/0.png"
mui_frame "#7dbaf4" "#3b84d2" "#2a64a8" "$t/1.png"
mui_frame "#1a528f" "#3f86d0" "#0f3563" "$t/2.png"
mui_frame "#c9d3de" "#a3b1c2" "#8797aa" "$t/3.png"
mui_frame "#4f9be8" "#1f5fae" "#ffd24a" "$t/4.png"
convert "$t/0.png" "$t/1.png" "$t/2.png" "$t/3.png" "$t/4.png" -append -strip mui-button.png

# The Modern UI sample's window: stretched to whatever size the window has.
convert -size 500x390 gradient:"#eaf3fc"-"#b9d6f2" \
    -fill "#f7fbff" -draw "rectangle 0,330 500,390" \
    -strip -quality 90 mui-background.jpg

# Install bar: a track and a fill, stretched by the plug-in.
convert -size 200x20 gradient:"#d9dee4"-"#f4f6f8" -fill none -stroke "#9aa4ae" \
    -draw "rectangle 0,0 199,19" -strip track.png
convert -size 200x18 gradient:"#8fd14f"-"#4c9a1e" -strip fill.png

# Message dialog background, 335 x 191: a blue title band over white.
convert -size 335x191 xc:"#fafdff" \
    \( -size 335x40 gradient:"#3b84d2"-"#1f5fae" \) -geometry +0+0 -composite \
    -fill none -stroke "#1f5fae" -draw "rectangle 0,0 334,190" \
    -strip -quality 92 dialog.jpg

# Check box and radio buttons: drawn with transparency around them, so the
# page shows through their soft edges.
mark() {  # mark SHAPE FILL STROKE TICK OUT
    convert -size 14x14 xc:none -fill "$2" -stroke "$3" -strokewidth 1 -draw "$1" \
        ${4:+-fill none -stroke "$4" -strokewidth 2 -draw "$( [ "$1" = circle ] && echo 'circle 6.5,6.5 6.5,4' || echo 'polyline 3,7 6,10 11,3')"} "$5"
}
i=0
for look in "#ffffff #2a6fc0" "#eaf3fc #3b84d2" "#cfe0f5 #174f8f" "#e4e8ec #9aa4ae"; do
    set -- $look
    ticks="#1f5fae"; [ $i -eq 3 ] && ticks="#9aa4ae"
    for shape in box circle; do
        draw="roundrectangle 0.5,0.5 12.5,12.5 3,3"; [ $shape = circle ] && draw="circle 6.5,6.5 6.5,0.5"
        mark "$draw" "$1" "$2" "" "$t/$shape-off$i.png"
        mark "$draw" "$1" "$2" "$ticks" "$t/$shape-on$i.png"
        [ $shape = circle ] && convert -size 14x14 xc:none -fill "$1" -stroke "$2" -draw "$draw" \
            -fill "$ticks" -stroke none -draw "circle 6.5,6.5 6.5,3.5" "$t/$shape-on$i.png"
    done
    i=$((i + 1))
done
for shape in box circle; do
    out=check.png; [ $shape = circle ] && out=radio.png
    convert "$t/$shape-off0.png" "$t/$shape-off1.png" "$t/$shape-off2.png" "$t/$shape-off3.png" \
        "$t/$shape-on0.png" "$t/$shape-on1.png" "$t/$shape-on2.png" "$t/$shape-on3.png" -append -strip "PNG32:$out"
done
