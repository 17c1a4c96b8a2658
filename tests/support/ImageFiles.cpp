#include "support/ImageFiles.h"
#include "support/TempDir.h"
#include <string.h>

std::string BmpBytes(int width, int height, const PixelFn& pixel) {
    int stride = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = file.bfOffBits + stride * height;
    info.biSize = sizeof(info);
    info.biWidth = width;
    info.biHeight = height;  // bottom-up
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    std::string out((const char*)&file, sizeof(file));
    out.append((const char*)&info, sizeof(info));
    std::string row(stride, '\0');
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            COLORREF c = pixel(x, y);
            row[x * 3] = (char)GetBValue(c);
            row[x * 3 + 1] = (char)GetGValue(c);
            row[x * 3 + 2] = (char)GetRValue(c);
        }
        out += row;
    }
    return out;
}

std::string SpriteBmp(int width, int frameHeight, const COLORREF colors[5], int extraRows, COLORREF extraColor) {
    return BmpBytes(width, frameHeight * 5 + extraRows, [&](int, int y) {
        return y < frameHeight * 5 ? colors[y / frameHeight] : extraColor;
    });
}

std::string QuadrantBmp(int width, int height, const COLORREF colors[4]) {
    return BmpBytes(width, height, [&](int x, int y) {
        return colors[(y >= height / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0)];
    });
}

void WriteSolidBmp(const std::string& path, int width, int height, COLORREF color) {
    WriteFileBytes(path, BmpBytes(width, height, [color](int, int) { return color; }));
}
