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

// One row of `from` premultiplied pixels to `to`.
void ScaleRow(const BYTE* in, BYTE* out, int from, int to) {
    for (int t = 0; t < to; ++t) {
        Span span = SourceSpan(t, from, to);
        unsigned sum[4] = {0, 0, 0, 0};
        for (int s = span.first; s < span.first + span.count && s < from; ++s) {
            unsigned w = (unsigned)Weight(s, t, from, to);
            for (int c = 0; c < 4; ++c) sum[c] += w * in[s * 4 + c];
        }
        // The weights of a target pixel add up to `from`.
        for (int c = 0; c < 4; ++c) out[t * 4 + c] = (BYTE)((sum[c] + from / 2) / from);
    }
}

// Target rows drawn at a time: a band of the image is read and scaled, so
// that a large image never needs a second copy of itself.
const int BandRows = 32;

}  // namespace

bool DrawAreaScaled(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, int dx, int dy, int dw, int dh, int sx,
                    int sy, int sw, int sh) {
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return true;
    Gdiplus::ImageType type = Gdiplus::ImageTypeUnknown;
    if (GdipGetImageType(image, &type) != Gdiplus::Ok || type != Gdiplus::ImageTypeBitmap) return false;
    // The weights are products of two sizes; beyond this they could overflow.
    if ((long long)sw * dw > (1 << 23) || (long long)sh * dh > (1 << 23)) return false;
    Gdiplus::GpBitmap* bitmap = (Gdiplus::GpBitmap*)image;
    int band = dh < BandRows ? dh : BandRows;
    // The source rows of a band of target rows, at most.
    int bandSource = (int)(((long long)band * sh + dh - 1) / dh) + 2;
    if (bandSource > sh) bandSource = sh;
    BYTE* across = new (std::nothrow) BYTE[(size_t)dw * bandSource * 4];
    BYTE* scaled = across ? new (std::nothrow) BYTE[(size_t)dw * band * 4] : nullptr;
    Gdiplus::InterpolationMode mode = Gdiplus::InterpolationModeDefault;
    Gdiplus::PixelOffsetMode offset = Gdiplus::PixelOffsetModeDefault;
    GdipGetInterpolationMode(graphics, &mode);
    GdipGetPixelOffsetMode(graphics, &offset);
    // Each band pixel for pixel: no filter, no offset.
    GdipSetInterpolationMode(graphics, Gdiplus::InterpolationModeNearestNeighbor);
    GdipSetPixelOffsetMode(graphics, Gdiplus::PixelOffsetModeHalf);
    bool drawn = scaled != nullptr;
    for (int t0 = 0; drawn && t0 < dh; t0 += band) {
        int t1 = t0 + band < dh ? t0 + band : dh;
        Span first = SourceSpan(t0, sh, dh), last = SourceSpan(t1 - 1, sh, dh);
        int s0 = first.first, s1 = last.first + last.count;
        if (s1 > sh) s1 = sh;
        // Across first, then down; averaged premultiplied, so that a
        // transparent pixel adds no colour.
        Gdiplus::Rect rows(sx, sy + s0, sw, s1 - s0);
        Gdiplus::BitmapData data;
        if (s1 - s0 > bandSource ||
            GdipBitmapLockBits(bitmap, &rows, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &data) != Gdiplus::Ok) {
            drawn = false;
            break;
        }
        for (int s = s0; s < s1; ++s)
            ScaleRow((const BYTE*)data.Scan0 + (s - s0) * data.Stride, across + (size_t)(s - s0) * dw * 4, sw, dw);
        GdipBitmapUnlockBits(bitmap, &data);
        for (int t = t0; t < t1; ++t) {
            Span span = SourceSpan(t, sh, dh);
            BYTE* out = scaled + (size_t)(t - t0) * dw * 4;
            for (int x = 0; x < dw * 4; ++x) {
                unsigned sum = 0;
                for (int s = span.first; s < span.first + span.count && s < s1; ++s)
                    sum += (unsigned)Weight(s, t, sh, dh) * across[(size_t)(s - s0) * dw * 4 + x];
                out[x] = (BYTE)((sum + sh / 2) / sh);
            }
        }
        Gdiplus::GpBitmap* result = nullptr;
        drawn = GdipCreateBitmapFromScan0(dw, t1 - t0, dw * 4, PixelFormat32bppPARGB, scaled, &result) == Gdiplus::Ok;
        if (drawn)
            drawn = GdipDrawImageRectRectI(graphics, (Gdiplus::GpImage*)result, dx, dy + t0, dw, t1 - t0, 0, 0, dw,
                                           t1 - t0, Gdiplus::UnitPixel, nullptr, nullptr, nullptr) == Gdiplus::Ok;
        if (result) GdipDisposeImage((Gdiplus::GpImage*)result);
    }
    GdipSetInterpolationMode(graphics, mode);
    GdipSetPixelOffsetMode(graphics, offset);
    delete[] scaled;
    delete[] across;
    return drawn;
}
