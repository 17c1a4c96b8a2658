/*
 * GDI draws through dc, while Fill and Pixel reach the same memory through bits and the counting
 * methods build on Pixel. GDI may batch its drawing, so both flush it before touching bits.
 * Coordinates are not checked and must lie within the bitmap.
 */
#include "support/Dib.h"

Dib::Dib(int w, int h, COLORREF fill) : width(w), height(h), bits(nullptr) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = w;
    // A negative height puts row 0 at the top, as the index y * width + x expects.
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, (void**)&bits, nullptr, 0);
    old = SelectObject(dc, bitmap);
    Fill(fill);
}

Dib::~Dib() {
    // GDI does not delete a bitmap that is still selected into a DC.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

void Dib::Fill(COLORREF c) {
    GdiFlush();
    // COLORREF keeps red in its low byte, the DIB blue: RGB(1, 2, 3) is stored as 0x010203.
    DWORD v = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    for (int i = 0; i < width * height; ++i) bits[i] = v;
}

COLORREF Dib::Pixel(int x, int y) const {
    GdiFlush();
    DWORD v = bits[y * width + x];
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

int Dib::Count(COLORREF c, int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (Pixel(x, y) == c) ++n;
    return n;
}

int Dib::CountOther(COLORREF c, int x0, int y0, int x1, int y1) const {
    return (x1 - x0) * (y1 - y0) - Count(c, x0, y0, x1, y1);
}

int ColorDistance(COLORREF a, COLORREF b) {
    int d = 0;
    int parts[3] = {GetRValue(a) - GetRValue(b), GetGValue(a) - GetGValue(b), GetBValue(a) - GetBValue(b)};
    for (int p : parts) d = p < 0 ? (-p > d ? -p : d) : (p > d ? p : d);
    return d;
}
