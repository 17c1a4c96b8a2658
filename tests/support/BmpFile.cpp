/*
 * Builds an uncompressed 24-bit BMP in memory, both headers first and then one row repeated for
 * the whole height, and writes it in one call.
 */
#include "support/BmpFile.h"
#include "support/TempDir.h"

void WriteSolidBmp(const std::string& path, int width, int height, COLORREF color) {
    // BMP rows are padded to a multiple of four bytes: a width of 5 has 15 bytes of pixels and a
    // stride of 16.
    int stride = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof(info);
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = file.bfOffBits + stride * height;
    std::string bytes((const char*)&file, sizeof(file));
    bytes.append((const char*)&info, sizeof(info));
    std::string row(stride, 0);
    for (int x = 0; x < width; ++x) {
        row[x * 3] = (char)GetBValue(color);
        row[x * 3 + 1] = (char)GetGValue(color);
        row[x * 3 + 2] = (char)GetRValue(color);
    }
    for (int y = 0; y < height; ++y) bytes += row;
    WriteFileBytes(path, bytes);
}
