/*
 * Keeps a drawing in a DIB section and replays it cheaply. Begin clears the pixels and lends a
 * device context, End takes it back and measures which pixels have alpha, and Blit uses those two
 * rectangles to copy the opaque part and blend the rest. Blit draws nothing until End has run.
 */
#include "core/Surface.h"
#include <string.h>

Surface::Surface() : bitmap(nullptr), bits(nullptr), width(0), height(0), drawing(nullptr), previous(nullptr) {
    SetRectEmpty(&drawn);
    SetRectEmpty(&opaque);
}

Surface::~Surface() { Drop(); }

void Surface::Drop() {
    // A bitmap still selected into a device context cannot be deleted, so the drawing is ended
    // first.
    End();
    if (bitmap) DeleteObject(bitmap);
    bitmap = nullptr;
    bits = nullptr;
    width = height = 0;
    SetRectEmpty(&drawn);
    SetRectEmpty(&opaque);
}

HDC Surface::Begin(int w, int h) {
    End();
    // A bitmap of the same size is reused; any other size, or one that is zero or negative, drops
    // the old picture first.
    if (!bitmap || w != width || h != height) {
        Drop();
        if (w <= 0 || h <= 0) return nullptr;
        BITMAPINFO info;
        memset(&info, 0, sizeof(info));
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;  // top-down
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, (void**)&bits, nullptr, 0);
        if (!bitmap) return nullptr;
        width = w;
        height = h;
    }
    drawing = CreateCompatibleDC(nullptr);
    if (!drawing) {
        Drop();
        return nullptr;
    }
    previous = SelectObject(drawing, bitmap);
    // GDI may batch calls, so they are flushed before the memory is touched directly. At 32 bits a
    // row has no padding, which makes the size width * height * 4.
    GdiFlush();
    memset(bits, 0, (size_t)width * height * 4);
    return drawing;
}

void Surface::End() {
    if (!drawing) return;
    GdiFlush();
    SelectObject(drawing, previous);
    DeleteDC(drawing);
    drawing = nullptr;
    // Runs after the flush above, so that it reads finished pixels.
    Measure();
}

// The right and bottom edges are exclusive, and an empty range counts as opaque.
bool Surface::Opaque(int left, int top, int right, int bottom) const {
    for (int y = top; y < bottom; ++y)
        for (const DWORD* p = bits + (size_t)y * width + left; p < bits + (size_t)y * width + right; ++p)
            if ((*p >> 24) != 0xFF) return false;
    return true;
}

// Goes by the alpha byte alone: a pixel with colour but zero alpha counts as not drawn.
void Surface::Measure() {
    // The box of everything drawn.
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (bits[(size_t)y * width + x] >> 24) {
                if (x < left) left = x;
                if (x >= right) right = x + 1;
                if (y < top) top = y;
                bottom = y + 1;
            }
    SetRect(&drawn, left, top, right, bottom);
    // With nothing drawn, left is still `width` and right still 0.
    if (left >= right) SetRectEmpty(&drawn);
    // Edges with alpha peeled off until all four are opaque: a stretched
    // image blends its outermost rows and columns, a sprite its corners.
    RECT o = drawn;
    // Example: a 4 x 4 sprite with see-through corners loses its top and bottom rows; the columns,
    // now tested over rows 1 and 2 only, are opaque and stay, which leaves (0, 1, 4, 3).
    for (bool peeled = true; peeled && !IsRectEmpty(&o);) {
        peeled = false;
        for (; o.top < o.bottom && !Opaque(o.left, o.top, o.right, o.top + 1); ++o.top) peeled = true;
        for (; o.bottom > o.top && !Opaque(o.left, o.bottom - 1, o.right, o.bottom); --o.bottom) peeled = true;
        for (; o.left < o.right && !Opaque(o.left, o.top, o.left + 1, o.bottom); ++o.left) peeled = true;
        for (; o.right > o.left && !Opaque(o.right - 1, o.top, o.right, o.bottom); --o.right) peeled = true;
    }
    // A hole inside leaves it all to AlphaBlend.
    if (IsRectEmpty(&o) || !Opaque(o.left, o.top, o.right, o.bottom)) SetRectEmpty(&o);
    opaque = o;
}

void Surface::Blit(HDC dc) const {
    // Between Begin and End the bitmap is held by `drawing`, and a bitmap can be in only one
    // device context at a time.
    if (!bitmap || drawing || IsRectEmpty(&drawn)) return;
    HDC source = CreateCompatibleDC(nullptr);
    if (!source) return;
    HGDIOBJ old = SelectObject(source, bitmap);
    // The constant alpha of 255 leaves the blending to each pixel's own alpha.
    const BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    RECT parts[4] = {drawn};
    int count = 1;
    if (!IsRectEmpty(&opaque)) {
        BitBlt(dc, opaque.left, opaque.top, opaque.right - opaque.left, opaque.bottom - opaque.top, source,
               opaque.left, opaque.top, SRCCOPY);
        // What lies around it: above, below, left and right.
        SetRect(&parts[0], drawn.left, drawn.top, drawn.right, opaque.top);
        // The strips above and below take the full width, those at the sides only the opaque rows,
        // so no pixel is blended twice.
        SetRect(&parts[1], drawn.left, opaque.bottom, drawn.right, drawn.bottom);
        SetRect(&parts[2], drawn.left, opaque.top, opaque.left, opaque.bottom);
        SetRect(&parts[3], opaque.right, opaque.top, drawn.right, opaque.bottom);
        count = 4;
    }
    for (int i = 0; i < count; ++i) {
        const RECT& r = parts[i];
        if (r.right > r.left && r.bottom > r.top)
            AlphaBlend(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, source, r.left, r.top,
                       r.right - r.left, r.bottom - r.top, blend);
    }
    SelectObject(source, old);
    DeleteDC(source);
}
