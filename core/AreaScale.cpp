#include "core/AreaScale.h"
#include <new>

using namespace Gdiplus::DllExports;

namespace {

// The part of source pixel `s` within target pixel `t` when `from` source
// pixels map onto `to`, in 1/`from` of a target pixel: exact integers, so
// that mirrored pixels get the same weights.
struct Span {
    int first, count;  // source pixels
};
Span SourceSpan(int t, int from, int to) {
    // Target pixel t covers [t * from, (t + 1) * from) in units of 1/to source pixels.
    int begin = t * from, end = begin + from;
    Span span = {begin / to, (end + to - 1) / to - begin / to};
    return span;
}
int Weight(int s, int t, int from, int to) {
    int begin = t * from, end = begin + from;
    int lo = s * to > begin ? s * to : begin, hi = (s + 1) * to < end ? (s + 1) * to : end;
    return hi > lo ? hi - lo : 0;
}

// One axis of premultiplied pixels: `count` lines, each `from` pixels `step`
// apart in `in` (lines `inLine` apart), to `to` pixels in `out` likewise.
void ScaleAxis(const BYTE* in, int inStep, int inLine, BYTE* out, int outStep, int outLine, int count, int from,
               int to) {
    for (int line = 0; line < count; ++line)
        for (int t = 0; t < to; ++t) {
            Span span = SourceSpan(t, from, to);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int s = span.first; s < span.first + span.count && s < from; ++s) {
                unsigned w = (unsigned)Weight(s, t, from, to);
                const BYTE* p = in + line * inLine + s * inStep;
                for (int c = 0; c < 4; ++c) sum[c] += w * p[c];
            }
            BYTE* q = out + line * outLine + t * outStep;
            // The weights of a target pixel add up to `from`.
            for (int c = 0; c < 4; ++c) q[c] = (BYTE)((sum[c] + from / 2) / from);
        }
}

}  // namespace

bool DrawAreaScaled(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, int dx, int dy, int dw, int dh, int sx,
                    int sy, int sw, int sh) {
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return true;
    Gdiplus::ImageType type = Gdiplus::ImageTypeUnknown;
    if (GdipGetImageType(image, &type) != Gdiplus::Ok || type != Gdiplus::ImageTypeBitmap) return false;
    // The weights are products of two sizes; beyond this they could overflow.
    if ((long long)sw * dw > (1 << 23) || (long long)sh * dh > (1 << 23)) return false;
    Gdiplus::GpBitmap* bitmap = (Gdiplus::GpBitmap*)image;
    Gdiplus::Rect part(sx, sy, sw, sh);
    Gdiplus::BitmapData data;
    if (GdipBitmapLockBits(bitmap, &part, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &data) != Gdiplus::Ok)
        return false;
    // Across first, then down; averaged premultiplied, so that a transparent
    // pixel adds no colour.
    BYTE* across = new (std::nothrow) BYTE[(size_t)dw * sh * 4];
    BYTE* scaled = across ? new (std::nothrow) BYTE[(size_t)dw * dh * 4] : nullptr;
    bool drawn = false;
    if (scaled) {
        ScaleAxis((const BYTE*)data.Scan0, 4, data.Stride, across, 4, dw * 4, sh, sw, dw);
        ScaleAxis(across, dw * 4, 4, scaled, dw * 4, 4, dw, sh, dh);
    }
    GdipBitmapUnlockBits(bitmap, &data);
    Gdiplus::GpBitmap* result = nullptr;
    if (scaled && GdipCreateBitmapFromScan0(dw, dh, dw * 4, PixelFormat32bppPARGB, scaled, &result) == Gdiplus::Ok) {
        // Pixel for pixel: no filter, no offset.
        Gdiplus::InterpolationMode mode = Gdiplus::InterpolationModeDefault;
        Gdiplus::PixelOffsetMode offset = Gdiplus::PixelOffsetModeDefault;
        GdipGetInterpolationMode(graphics, &mode);
        GdipGetPixelOffsetMode(graphics, &offset);
        GdipSetInterpolationMode(graphics, Gdiplus::InterpolationModeNearestNeighbor);
        GdipSetPixelOffsetMode(graphics, Gdiplus::PixelOffsetModeHalf);
        drawn = GdipDrawImageRectRectI(graphics, (Gdiplus::GpImage*)result, dx, dy, dw, dh, 0, 0, dw, dh,
                                       Gdiplus::UnitPixel, nullptr, nullptr, nullptr) == Gdiplus::Ok;
        GdipSetInterpolationMode(graphics, mode);
        GdipSetPixelOffsetMode(graphics, offset);
        GdipDisposeImage((Gdiplus::GpImage*)result);
    }
    delete[] scaled;
    delete[] across;
    return drawn;
}
