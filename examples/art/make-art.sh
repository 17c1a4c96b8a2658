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
# The custom-window sample's art is made at
# 1, 1.5 and 2 times these sizes (name.png, name@1.5x.png, name@2x.png),
# drawn at each size, so that the plug-in picks crisp art at 120, 144 and
# 192 DPI.
set -e
cd "$(dirname "$0")"
t=$(mktemp -d); trap 'rm -rf "$t"' EXIT
font=DejaVu-Sans-Bold

# Sizes of the 96 DPI art, at the scale S being made: n LENGTH, a length or
# an edge between pixels; c X, a pixel's centre (where a stroke is drawn);
# e X, the last pixel of a run that ends at pixel X.
n() { awk -v v="$1" -v s="$S" 'BEGIN { printf "%d", v * s + 0.5 }'; }
c() { awk -v v="$1" -v s="$S" 'BEGIN { printf "%g", (v + 0.5) * s - 0.5 }'; }
e() { awk -v v="$1" -v s="$S" 'BEGIN { printf "%d", (v + 1) * s - 1 + 0.5 }'; }
size() { echo "$(n "$1")x$(n "$2")"; }

custom_window_art() {  # custom_window_art SCALE SUFFIX
S=$1 x=$2

# The custom window: the title is part of the image. Its pages cover the top
# 500 x 300 with page.png, which repeats the title band; window.png shows
# in the button band below them.
title_band() {
    convert "$1" \( -size "$(size 500 40)" gradient:"#3b84d2"-"#1f5fae" \) -geometry +0+0 -composite \
        -fill white -font "$font" -pointsize "$(n 15)" -annotate "+$(n 16)+$(n 26)" "Pomerel Example" "$1"
}
convert -size "$(size 500 360)" xc:"#f5f9fd" -fill "#f7fbff" -draw "rectangle 0,$(n 300) $(e 499),$(e 359)" \
    -fill "#c9def4" -draw "rectangle 0,$(n 299) $(e 499),$(e 299)" "$t/window.png"
title_band "$t/window.png"
convert "$t/window.png" -fill none -stroke "#1f5fae" -strokewidth "$(n 1)" \
    -draw "rectangle $(c 0),$(c 0) $(c 499),$(c 359)" -strip "window$x.png"

# Pages: one flat colour (#f5f9fd) under the texts, a band of colour at the right.
convert -size "$(size 500 300)" xc:"#f5f9fd" \
    \( -size "$(size 90 260)" gradient:"#d9e8f8"-"#9cc3ec" \) -geometry "+$(n 410)+$(n 40)" -composite \
    -fill "#2a6fc0" -draw "rectangle $(n 410),$(n 40) $(e 412),$(e 299)" "$t/page.png"
title_band "$t/page.png"
convert "$t/page.png" -fill none -stroke "#1f5fae" -strokewidth "$(n 1)" \
    -draw "line $(c 0),$(c 0) $(c 499),$(c 0) line $(c 0),$(c 0) $(c 0),$(c 299) line $(c 499),$(c 0) $(c 499),$(c 299)" \
    -strip "page$x.png"

# The window's minimise and close boxes: a mark on the title band's blue.
box() {
    convert -size "$(size 18 16)" "xc:$1" -stroke "$2" -strokewidth "$(n 2)" -fill none -draw "$3" "$4"
}
i=0
for colours in "#2a73c6 #ffffff" "#4d95e3 #ffffff" "#174f8f #cfe0f5" "#7f93aa #c4ccd6" "#2a73c6 #ffd24a"; do
    set -- $colours
    box "$1" "$2" "line $(n 5),$(n 11) $(n 12),$(n 11)" "$t/min$i.png"
    box "$1" "$2" "line $(n 5),$(n 4) $(n 12),$(n 11) line $(n 12),$(n 4) $(n 5),$(n 11)" "$t/close$i.png"
    i=$((i + 1))
done
convert "$t"/min0.png "$t"/min1.png "$t"/min2.png "$t"/min3.png "$t"/min4.png -append -strip "minimise$x.png"
convert "$t"/close0.png "$t"/close1.png "$t"/close2.png "$t"/close3.png "$t"/close4.png -append -strip "close$x.png"

# Push buttons: 80 x 26 pills with soft edges, transparent around them, so
# the window's band (or a page) shows through: a 1-pixel rim and a gradient.
pill() {  # pill INSET OUT: the pill's shape, white on black
    local w h i r
    w=$(n 80) h=$(n 26) i=$(n "$1")
    r=$((h / 2 - i))
    convert -size "${w}x${h}" xc:black -fill white \
        -draw "roundrectangle $i,$i $((w - 1 - i)),$((h - 1 - i)) $r,$r" "$2"
}
pill 0 "$t/outer.png"
pill 1 "$t/inner.png"
frame() {  # frame TOP BOTTOM RIM OUT
    convert \( -size "$(size 80 26)" "xc:$3" "$t/outer.png" -alpha off -compose CopyOpacity -composite \) \
        \( -size "$(size 80 26)" "gradient:$1-$2" "$t/inner.png" -alpha off -compose CopyOpacity -composite \) \
        -compose Over -composite "PNG32:$4"
}
frame "#4f9be8" "#1f5fae" "#184a88" "$t/0.png"
frame "#7dbaf4" "#3b84d2" "#2a64a8" "$t/1.png"
frame "#1a528f" "#3f86d0" "#0f3563" "$t/2.png"
frame "#c9d3de" "#a3b1c2" "#8797aa" "$t/3.png"  # disabled: blue-grey, never the stock face
frame "#4f9be8" "#1f5fae" "#ffd24a" "$t/4.png"
convert "$t/0.png" "$t/1.png" "$t/2.png" "$t/3.png" "$t/4.png" -append -strip "PNG32:button$x.png"

# Install bar: a track and a fill, stretched by the plug-in.
convert -size "$(size 200 20)" gradient:"#d9dee4"-"#f4f6f8" -fill none -stroke "#9aa4ae" -strokewidth "$(n 1)" \
    -draw "rectangle $(c 0),$(c 0) $(c 199),$(c 19)" -strip "track$x.png"
convert -size "$(size 200 18)" gradient:"#8fd14f"-"#4c9a1e" -strip "fill$x.png"

# Message dialog background, 335 x 191: a blue title band over white.
convert -size "$(size 335 191)" xc:"#fafdff" \
    \( -size "$(size 335 40)" gradient:"#3b84d2"-"#1f5fae" \) -geometry +0+0 -composite \
    -fill none -stroke "#1f5fae" -strokewidth "$(n 1)" -draw "rectangle $(c 0),$(c 0) $(c 334),$(c 190)" \
    -strip -quality 92 "dialog$x.jpg"

# Check box and radio buttons: drawn with transparency around them, so the
# page shows through their soft edges.
mark() {  # mark SHAPE FILL STROKE TICK OUT
    local tick
    tick="polyline $(c 3),$(c 7) $(c 6),$(c 10) $(c 11),$(c 3)"
    [ "$1" = circle ] && tick="circle $(c 6.5),$(c 6.5) $(c 6.5),$(c 4)"
    convert -size "$(size 14 14)" xc:none -fill "$2" -stroke "$3" -strokewidth "$(n 1)" -draw "$(shape "$1")" \
        ${4:+-fill none -stroke "$4" -strokewidth "$(n 2)" -draw "$tick"} "$5"
}
shape() {
    if [ "$1" = circle ]; then echo "circle $(c 6.5),$(c 6.5) $(c 6.5),$(c 0.5)"
    else echo "roundrectangle $(c 0.5),$(c 0.5) $(c 12.5),$(c 12.5) $(n 3),$(n 3)"; fi
}
i=0
for look in "#ffffff #2a6fc0" "#eaf3fc #3b84d2" "#cfe0f5 #174f8f" "#e4e8ec #9aa4ae"; do
    set -- $look
    ticks="#1f5fae"; [ $i -eq 3 ] && ticks="#9aa4ae"
    for kind in box circle; do
        mark "$kind" "$1" "$2" "" "$t/$kind-off$i.png"
        mark "$kind" "$1" "$2" "$ticks" "$t/$kind-on$i.png"
        [ $kind = circle ] && convert -size "$(size 14 14)" xc:none -fill "$1" -stroke "$2" -strokewidth "$(n 1)" \
            -draw "$(shape circle)" -fill "$ticks" -stroke none -draw "circle $(c 6.5),$(c 6.5) $(c 6.5),$(c 3.5)" \
            "$t/$kind-on$i.png"
    done
    i=$((i + 1))
done
for kind in box circle; do
    out=check; [ $kind = circle ] && out=radio
    convert "$t/$kind-off0.png" "$t/$kind-off1.png" "$t/$kind-off2.png" "$t/$kind-off3.png" \
        "$t/$kind-on0.png" "$t/$kind-on1.png" "$t/$kind-on2.png" "$t/$kind-on3.png" -append -strip "PNG32:$out$x.png"
done
}

custom_window_art 1 ""
custom_window_art 1.5 "@1.5x"
custom_window_art 2 "@2x"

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
