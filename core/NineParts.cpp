#include "core/NineParts.h"
#include "core/AreaScale.h"
#include "core/ImageFile.h"

using namespace Gdiplus::DllExports;

namespace {

// A number at `at`, moving past it; -1 when there is none.
int ReadNumber(const WCHAR*& at) {
    if (*at < '0' || *at > '9') return -1;
    int n = 0;
    for (; *at >= '0' && *at <= '9'; ++at)
        if (n < 1000) n = n * 10 + (*at - '0');
    return n;
}

// Widths of the art's own pixels, when the border is `widths` at 96 dpi.
int ArtPixels(int widths, int percent) { return (widths * percent + 50) / 100; }

// Two sizes on one axis that fit into `room`, in proportion when they do not.
void Fit(int* a, int* b, int room) {
    if (*a + *b <= room) return;
    if (room <= 0) {
        *a = *b = 0;
        return;
    }
    int sum = *a + *b;
    *a = room * *a / sum;
    *b = room - *a;
}

// One part; its target starts a fraction early when stretched, because GDI+
// (Wine's, measured) leaves a first row or column transparent when its
// inverse scale lands just outside the source.
void DrawPart(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, Gdiplus::GpImageAttributes* attributes,
              int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh) {
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    float earlyX = dw == sw ? 0 : 1 / 64.f, earlyY = dh == sh ? 0 : 1 / 64.f;
    GdipDrawImageRectRect(graphics, image, dx - earlyX, dy - earlyY, dw + earlyX, dh + earlyY, (float)sx, (float)sy,
                          (float)sw, (float)sh, Gdiplus::UnitPixel, attributes, nullptr, nullptr);
}

}  // namespace

FrameBorder BorderFromName(const PluginChar* path) {
    FrameBorder border = {DefaultBorder, DefaultBorder, DefaultBorder, DefaultBorder};
    WCHAR wide[1024];
    if (!WidePath(path, wide)) return border;
    const WCHAR* name = wide;
    for (const WCHAR* p = wide; *p; ++p)
        if (*p == '\\' || *p == '/') name = p + 1;
    for (const WCHAR* p = name; *p; ++p) {
        if (*p != '.' || _wcsnicmp(p + 1, L"border", 6) != 0) continue;
        const WCHAR* at = p + 7;
        int n[4] = {ReadNumber(at), -1, -1, -1};
        int count = n[0] < 0 ? 0 : 1;
        while (count > 0 && count < 4 && *at == '-') {
            ++at;
            if ((n[count] = ReadNumber(at)) < 0) break;
            ++count;
        }
        // Ends where the name's next part or the @ of a scale begins.
        if ((*at != '.' && *at != '@') || (count != 1 && count != 4)) continue;
        if (count == 1) n[1] = n[2] = n[3] = n[0];
        FrameBorder stated = {n[0], n[1], n[2], n[3]};
        return stated;
    }
    return border;
}

void DrawNineParts(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, const RECT& frame, int width,
                   int height, const FrameBorder& border, const ArtScale& scale) {
    int fw = frame.right - frame.left, fh = frame.bottom - frame.top;
    if (fw <= 0 || fh <= 0 || width <= 0 || height <= 0) return;
    // The border in the art's pixels, leaving the middle a pixel at least.
    int sl = ArtPixels(border.left, scale.percent), sr = ArtPixels(border.right, scale.percent);
    int st = ArtPixels(border.top, scale.percent), sb = ArtPixels(border.bottom, scale.percent);
    Fit(&sl, &sr, fw - 1);
    Fit(&st, &sb, fh - 1);
    // The window's scale against the art's, as a whole factor when the art
    // is enlarged.
    int num = scale.dpi * 100, den = 96 * scale.percent;
    bool smaller = num < den;
    int whole = smaller ? 1 : (2 * num + den) / (2 * den);
    auto target = [&](int s) { return smaller ? (s * num + den / 2) / den : s * whole; };
    int dl = target(sl), dr = target(sr), dt = target(st), db = target(sb);
    if (smaller) {
        // A border of the art stays at least a pixel.
        if (sl && !dl) dl = 1;
        if (sr && !dr) dr = 1;
        if (st && !dt) dt = 1;
        if (sb && !db) db = 1;
    }
    Fit(&dl, &dr, width);
    Fit(&dt, &db, height);
    const int sx[3] = {0, sl, fw - sr}, sw[3] = {sl, fw - sl - sr, sr};
    const int sy[3] = {0, st, fh - sb}, sh[3] = {st, fh - st - sb, sb};
    const int dx[3] = {0, dl, width - dr}, dw[3] = {dl, width - dl - dr, dr};
    const int dy[3] = {0, dt, height - db}, dh[3] = {dt, height - dt - db, db};
    Gdiplus::GpImageAttributes* attributes = nullptr;
    if (smaller) {
        // Filtered, and at the image's edges the filter reads the edge
        // pixels again rather than transparency.
        GdipSetInterpolationMode(graphics, Gdiplus::InterpolationModeHighQualityBicubic);
        GdipSetPixelOffsetMode(graphics, Gdiplus::PixelOffsetModeHighQuality);
        if (GdipCreateImageAttributes(&attributes) == Gdiplus::Ok)
            GdipSetImageAttributesWrapMode(attributes, Gdiplus::WrapModeTileFlipXY, 0, FALSE);
    } else {
        // Nearest neighbour samples only the frame itself: no blend with the
        // next frame, no half-transparent edge.
        GdipSetInterpolationMode(graphics, Gdiplus::InterpolationModeNearestNeighbor);
        GdipSetPixelOffsetMode(graphics, Gdiplus::PixelOffsetModeHalf);
    }
    // Made smaller, each part is averaged over the area it covers: GDI+'s
    // filters (Wine's, measured) sample from each target pixel's top-left
    // corner, which widens a border on the left and top and thins it on the
    // right and bottom. GDI+ draws what cannot be averaged (no bitmap, no
    // memory).
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            if (!smaller || !DrawAreaScaled(graphics, image, dx[col], dy[row], dw[col], dh[row], frame.left + sx[col],
                                            frame.top + sy[row], sw[col], sh[row]))
                DrawPart(graphics, image, attributes, dx[col], dy[row], dw[col], dh[row], frame.left + sx[col],
                         frame.top + sy[row], sw[col], sh[row]);
    if (attributes) GdipDisposeImageAttributes(attributes);
}
