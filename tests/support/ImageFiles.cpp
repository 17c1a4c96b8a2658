#include "support/ImageFiles.h"
#include <vector>
#include <gdiplus.h>
#include "support/TempDir.h"
#include <string.h>

std::string BmpBytes(int width, int height, const PixelFn& pixel) {
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes, and (15 + 3) &
    // ~3 gives 16.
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
    // One buffer serves every row. The pixel loop never touches the padding at its end, so that
    // stays zero.
    std::string row(stride, '\0');
    // A positive biHeight means the bottom row comes first in the file, so y runs downwards here
    // while the callback still counts y from the top.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            COLORREF c = pixel(x, y);
            // BMP stores blue, green, red, the reverse of the order in RGB().
            row[x * 3] = (char)GetBValue(c);
            row[x * 3 + 1] = (char)GetGValue(c);
            row[x * 3 + 2] = (char)GetRValue(c);
        }
        out += row;
    }
    return out;
}

std::string SpriteBmp(int width, int frameHeight, const COLORREF colors[5], int extraRows, COLORREF extraColor) {
    // Integer division picks the frame: with frameHeight 6, row 13 gives 13 / 6 = 2, the third
    // colour. Rows from 30 on take extraColor, which also keeps the index below 5.
    return BmpBytes(width, frameHeight * 5 + extraRows, [&](int, int y) {
        return y < frameHeight * 5 ? colors[y / frameHeight] : extraColor;
    });
}

std::string QuadrantBmp(int width, int height, const COLORREF colors[4]) {
    return BmpBytes(width, height, [&](int x, int y) {
        // The lower half adds 2 and the right half adds 1, giving indexes 0 to 3. With an odd size
        // the extra row or column goes to the bottom or right: at width 5, x = 2 is already right.
        return colors[(y >= height / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0)];
    });
}

void WriteSolidBmp(const std::string& path, int width, int height, COLORREF color) {
    WriteFileBytes(path, BmpBytes(width, height, [color](int, int) { return color; }));
}

using namespace Gdiplus::DllExports;

namespace {

typedef std::function<void(Gdiplus::GpGraphics*)> GraphicsFn;

// Returns false when the bitmap cannot be created or the file cannot be saved. What `draw` does is
// not checked, and without a graphics object the bitmap is saved unpainted.
bool SaveImage(const std::string& path, int width, int height, bool jpeg, const GraphicsFn& draw) {
    Gdiplus::GpBitmap* bitmap = nullptr;
    // A null buffer with stride 0 makes GDI+ allocate the pixels itself. JPEG has no alpha, hence
    // the format without it.
    if (GdipCreateBitmapFromScan0(width, height, 0, jpeg ? PixelFormat32bppRGB : PixelFormat32bppARGB, nullptr,
                                  &bitmap) != Gdiplus::Ok)
        return false;
    Gdiplus::GpGraphics* g = nullptr;
    GdipGetImageGraphicsContext(bitmap, &g);
    if (g) {
        draw(g);
        GdipDeleteGraphics(g);
    }
    // The class ids of the encoders built into GDI+ are fixed, so the installed encoders need not
    // be enumerated.
    const CLSID jpegEncoder = {0x557cf401, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
    const CLSID pngEncoder = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
    WCHAR wide[MAX_PATH];
    MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH);
    bool ok = GdipSaveImageToFile(bitmap, wide, jpeg ? &jpegEncoder : &pngEncoder, nullptr) == Gdiplus::Ok;
    GdipDisposeImage(bitmap);
    return ok;
}

// COLORREF keeps red in the low byte, ARGB keeps blue there, so the channels are moved one by one:
// RGB(1, 2, 3) with alpha 128 becomes 0x80010203.
Gdiplus::ARGB Argb(COLORREF c, int alpha) {
    return ((Gdiplus::ARGB)alpha << 24) | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

}  // namespace

bool WriteDetailedJpeg(const std::string& path, int width, int height) {
    return SaveImage(path, width, height, true, [&](Gdiplus::GpGraphics* g) {
        Gdiplus::GpLineGradient* brush = nullptr;
        Gdiplus::PointF a(0, 0), z((float)width, (float)height);
        GdipCreateLineBrush(&a, &z, 0xFF2050A0, 0xFFE0F0FF, Gdiplus::WrapModeTile, &brush);
        GdipFillRectangleI(g, brush, 0, 0, width, height);
        GdipDeleteBrush(brush);
        for (int i = 0; i < 300; ++i) {
            Gdiplus::GpSolidFill* dot = nullptr;
            // The unsigned product wraps and its low 24 bits become an opaque colour, so the spots
            // are the same on every run: i = 1 gives 0xFF3779B1.
            GdipCreateSolidFill(0xFF000000 | (i * 2654435761u & 0xFFFFFF), &dot);
            // The remainders keep each spot's corner inside the image. At 640 x 480 spot 1 sits at
            // (97, 61) and is 15 x 15; the + 2 keeps spots visible in small images.
            GdipFillEllipseI(g, dot, (i * 97) % width, (i * 61) % height, width / 48 + 2, height / 36 + 2);
            GdipDeleteBrush(dot);
        }
    });
}

bool WriteSpritePng(const std::string& path, int width, int frameHeight) {
    const Gdiplus::ARGB colors[5] = {0xFF2E6DB4, 0xFF4C8FD8, 0xFF1D4B80, 0xFF8A8A8A, 0xFF3A7CC4};
    return SaveImage(path, width, frameHeight * 5, false, [&](Gdiplus::GpGraphics* g) {
        GdipSetSmoothingMode(g, Gdiplus::SmoothingModeAntiAlias);
        float r = frameHeight / 4.0f + 1;
        for (int f = 0; f < 5; ++f) {
            // The half-pixel inset keeps the smoothed edge within its own frame: with frameHeight
            // 20, frame 1 spans y 20.5 to 39.5 and frame 2 starts at row 40.
            float x = 0.5f, y = f * frameHeight + 0.5f, w = width - 1.0f, h = frameHeight - 1.0f;
            Gdiplus::GpPath* path = nullptr;
            GdipCreatePath(Gdiplus::FillModeAlternate, &path);
            // The four corner arcs go clockwise from the top left, and GDI+ joins each to the next
            // with a straight line, so their order forms the sides.
            GdipAddPathArc(path, x, y, 2 * r, 2 * r, 180, 90);
            GdipAddPathArc(path, x + w - 2 * r, y, 2 * r, 2 * r, 270, 90);
            GdipAddPathArc(path, x + w - 2 * r, y + h - 2 * r, 2 * r, 2 * r, 0, 90);
            GdipAddPathArc(path, x, y + h - 2 * r, 2 * r, 2 * r, 90, 90);
            GdipClosePathFigure(path);
            Gdiplus::GpLineGradient* brush = nullptr;
            Gdiplus::PointF top(0, y), bottom(0, y + h);
            // The OR lightens the top end of the gradient: 0xFF2E6DB4 becomes 0xFF3E7DB4.
            GdipCreateLineBrush(&top, &bottom, colors[f] | 0x00303030, colors[f], Gdiplus::WrapModeTileFlipXY, &brush);
            GdipFillPath(g, brush, path);
            GdipDeleteBrush(brush);
            GdipDeletePath(path);
        }
    });
}

bool WriteGradientPng(const std::string& path, int width, int height, COLORREF from, COLORREF to, int alpha) {
    return SaveImage(path, width, height, false, [&](Gdiplus::GpGraphics* g) {
        Gdiplus::GpLineGradient* brush = nullptr;
        Gdiplus::PointF a(0, 0), z((float)width, 0);
        GdipCreateLineBrush(&a, &z, Argb(from, alpha), Argb(to, alpha), Gdiplus::WrapModeTileFlipXY, &brush);
        GdipFillRectangleI(g, brush, 0, 0, width, height);
        GdipDeleteBrush(brush);
    });
}

bool WriteArgbPng(const std::string& path, int width, int height, const std::function<DWORD(int x, int y)>& pixel) {
    return SaveImage(path, width, height, false, [&](Gdiplus::GpGraphics* g) {
        Gdiplus::GpBitmap* bitmap = nullptr;
        // The bitmap made below uses this memory directly instead of copying it, so the vector
        // must outlive the bitmap.
        std::vector<DWORD> pixels((size_t)width * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) pixels[(size_t)y * width + x] = pixel(x, y);
        GdipCreateBitmapFromScan0(width, height, width * 4, PixelFormat32bppARGB, (BYTE*)pixels.data(), &bitmap);
        if (!bitmap) return;
        // Copying instead of blending puts the alpha and colour of each pixel into the target as
        // given.
        GdipSetCompositingMode(g, Gdiplus::CompositingModeSourceCopy);
        GdipDrawImageI(g, bitmap, 0, 0);
        GdipDisposeImage(bitmap);
    });
}

namespace {

UINT PngCrc(const std::string& bytes, size_t from) {
    static UINT table[256];
    if (!table[1])
        for (UINT n = 0; n < 256; ++n) {
            UINT c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
    UINT c = 0xFFFFFFFFu;
    for (size_t i = from; i < bytes.size(); ++i) c = table[(c ^ (BYTE)bytes[i]) & 255] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void PutBig(std::string& out, UINT value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += (char)(value >> shift & 255);
}

void PngChunk(std::string& out, const char* type, const std::string& data) {
    PutBig(out, (UINT)data.size());
    size_t from = out.size();
    out += type;
    out += data;
    PutBig(out, PngCrc(out, from));
}

// Deflate's bits, first bit lowest; Huffman codes go highest bit first.
struct Bits {
    std::string out;
    UINT pending = 0;
    int count = 0;
    void Put(UINT value, int n) {
        pending |= value << count;
        count += n;
        while (count >= 8) {
            out += (char)(pending & 255);
            pending >>= 8;
            count -= 8;
        }
    }
    void Code(UINT code, int n) {
        UINT reversed = 0;
        for (int i = 0; i < n; ++i) reversed |= (code >> i & 1) << (n - 1 - i);
        Put(reversed, n);
    }
    void Flush() {
        if (count) out += (char)(pending & 255);
        pending = 0;
        count = 0;
    }
};

}  // namespace

std::string SolidPngBytes(int width, int height, bool oneBit, COLORREF color) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    PutBig(header, width);
    PutBig(header, height);
    header += oneBit ? std::string("\x01\x03\x00\x00\x00", 5) : std::string("\x08\x02\x00\x00\x00", 5);
    PngChunk(png, "IHDR", header);
    if (oneBit) {
        std::string palette = {(char)GetRValue(color), (char)GetGValue(color), (char)GetBValue(color)};
        PngChunk(png, "PLTE", palette);
    }
    // Every byte is zero: each row's filter byte, and its pixels (black, or
    // palette index 0). A literal zero, then copies of 258 at distance 1.
    unsigned long long total = (unsigned long long)height * (1 + (oneBit ? (width + 7) / 8 : width * 3ull));
    Bits bits;
    bits.Put(1, 1);  // the last block
    bits.Put(1, 2);  // of fixed codes
    bits.Code(0x30, 8);
    unsigned long long left = total - 1;
    for (; left >= 258; left -= 258) {
        bits.Code(0xC5, 8);  // length 258
        bits.Code(0, 5);     // distance 1
    }
    for (; left; --left) bits.Code(0x30, 8);
    bits.Code(0, 7);  // end of block
    bits.Flush();
    std::string data = "\x78\x01" + bits.out;
    // Adler-32 of zeros: the first sum stays 1, the second counts the bytes.
    PutBig(data, (UINT)(total % 65521) << 16 | 1);
    PngChunk(png, "IDAT", data);
    PngChunk(png, "IEND", "");
    return png;
}
