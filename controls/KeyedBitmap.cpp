#include "controls/KeyedBitmap.h"
#include <algorithm>
#include <new>
#include <gdiplus.h>

using namespace Gdiplus::DllExports;

namespace {

const DWORD Transparent = 0;

int Channel(DWORD pixel, int shift) { return (pixel >> shift) & 0xFF; }

bool IsKey(DWORD pixel, DWORD key) {
    for (int shift = 0; shift < 24; shift += 8) {
        int d = Channel(pixel, shift) - Channel(key, shift);
        if (d < -2 || d > 2) return false;
    }
    return true;
}

// How far a channel stands from the key's, towards black or white, in
// 255ths: 0 on the key, 255 at the far end.
int Reach(int value, int key) {
    if (value < key) return (key - value) * 255 / key;
    if (value > key) return (value - key) * 255 / (255 - key);
    return 0;
}

// An edge pixel as the picture's colour over the key at some coverage: the
// least coverage that explains it, and the colour it then had.
DWORD Unblend(DWORD pixel, DWORD key) {
    int alpha = 0;
    for (int shift = 0; shift < 24; shift += 8) alpha = std::max(alpha, Reach(Channel(pixel, shift), Channel(key, shift)));
    if (!alpha) return Transparent;
    DWORD out = (DWORD)alpha << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        int k = Channel(key, shift), c = k + (Channel(pixel, shift) - k) * 255 / alpha;
        out |= (DWORD)std::min(255, std::max(0, c)) << shift;
    }
    return out;
}

// The background goes on past the bitmap's edge: a shape that touches the
// edge was smoothed towards it there too.
bool BesideKey(const DWORD* pixels, int width, int height, int x, int y, DWORD key) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width || ny >= height || IsKey(pixels[ny * width + nx], key)) return true;
        }
    return false;
}

// Into `out`: the key transparent, the pixels beside it unblended, the rest opaque.
void KeyOut(DWORD* pixels, DWORD* out, int width, int height) {
    DWORD key = pixels[0];
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            DWORD p = pixels[y * width + x] & 0xFFFFFF;
            if (IsKey(p, key)) out[y * width + x] = Transparent;
            else if (BesideKey(pixels, width, height, x, y, key)) out[y * width + x] = Unblend(p, key);
            else out[y * width + x] = 0xFF000000u | p;
        }
}

}  // namespace

bool DrawKeyedBitmap(HDC dc, HBITMAP bitmap, const RECT& target) {
    BITMAP info;
    if (!bitmap || !GetObjectA(bitmap, sizeof(info), &info) || info.bmWidth <= 0 || info.bmHeight <= 0) return false;
    int width = info.bmWidth, height = info.bmHeight;
    DWORD* pixels = new (std::nothrow) DWORD[width * height * 2];
    if (!pixels) return false;
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;  // top-down
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    bool drawn = false;
    if (GetDIBits(dc, bitmap, 0, height, pixels, &format, DIB_RGB_COLORS) == height) {
        DWORD* keyed = pixels + width * height;
        KeyOut(pixels, keyed, width, height);
        Gdiplus::GpBitmap* image = nullptr;
        Gdiplus::GpGraphics* graphics = nullptr;
        GdipCreateBitmapFromScan0(width, height, width * 4, PixelFormat32bppARGB, (BYTE*)keyed, &image);
        GdipCreateFromHDC(dc, &graphics);
        if (image && graphics) {
            int w = target.right - target.left, h = target.bottom - target.top;
            // At its own size every pixel lands where it is; stretched, smoothly.
            if (w == width && h == height) {
                GdipSetInterpolationMode(graphics, Gdiplus::InterpolationModeNearestNeighbor);
                GdipSetPixelOffsetMode(graphics, Gdiplus::PixelOffsetModeHalf);
            }
            drawn = GdipDrawImageRectRectI(graphics, (Gdiplus::GpImage*)image, target.left, target.top, w, h, 0, 0,
                                           width, height, Gdiplus::UnitPixel, nullptr, nullptr, nullptr) ==
                    Gdiplus::Ok;
        }
        if (graphics) GdipDeleteGraphics(graphics);
        if (image) GdipDisposeImage((Gdiplus::GpImage*)image);
    }
    delete[] pixels;
    return drawn;
}
