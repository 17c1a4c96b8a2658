#include "controls/ProgressPainting.h"
#include <stdio.h>
#include "controls/ParentBeneath.h"
#include "controls/WindowText.h"
#include "core/ImageDrawing.h"

using namespace Gdiplus::DllExports;
using Gdiplus::GpGraphics;

ProgressBar::ProgressBar()
    : minimum(0), maximum(100), position(0), look(DefaultLook), percentColor(0xFF000000) {}

static void ClientSize(HWND hwnd, int* w, int* h) {
    RECT r = {0, 0, 0, 0};
    GetClientRect(hwnd, &r);
    *w = r.right - r.left;
    *h = r.bottom - r.top;
}

// The pointer starts null so that callers can test for a graphics that could not be made. The
// caller deletes the result.
static GpGraphics* CreateGraphics(HDC dc) {
    GpGraphics* graphics = nullptr;
    GdipCreateFromHDC(dc, &graphics);
    return graphics;
}

bool ProgressFull(const ProgressBar& bar) { return bar.position == bar.maximum; }

double ProgressFraction(const ProgressBar& bar) {
    // Wraps like the 32-bit subtraction it is, without signed overflow.
    int range = (int)((unsigned)bar.maximum - (unsigned)bar.minimum);
    if (range == 0) return ProgressFull(bar) ? 1.0 : 0.0;
    return (double)bar.position / (double)range;
}

static double ClampedFraction(const ProgressBar& bar) {
    double f = ProgressFraction(bar);
    return f < 0.0 ? 0.0 : f > 1.0 ? 1.0 : f;
}

// The points run down the left side and up the right one, at thirds of the height. The division
// drops the remainder, so the last third takes it: h = 20 gives t = 6 and heights 0, 6, 12, 20.
void TrackPoints(int w, int h, Gdiplus::Point p[8]) {
    int t = h / 3;
    const int xs[8] = {0, 0, 0, 0, w, w, w, w};
    const int ys[8] = {0, t, 2 * t, h, h, 2 * t, t, 0};
    for (int i = 0; i < 8; ++i) p[i] = Gdiplus::Point(xs[i], ys[i]);
}

int FillWidth(const ProgressBar& bar, int w) {
    if (ProgressFull(bar)) return w - 2;
    return (int)(ClampedFraction(bar) * w);
}

void FillImageWidths(const ProgressBar& bar, int w, UINT imageWidth, int* destination, UINT* source) {
    if (ProgressFull(bar)) {
        *destination = w - 2;
        *source = imageWidth;
        return;
    }
    double f = ClampedFraction(bar);
    *destination = (int)(f * w);
    *source = (UINT)(imageWidth * f);
}

void FormatPercent(const ProgressBar& bar, WCHAR text[32]) {
    double v = ProgressFraction(bar) * 100.0;
    // Rounded here, not by the C library: halves go away from zero whatever
    // its rounding rule, and a value that rounds to 0 shows "0%", not "-0%".
    long long whole = v < 0 ? -(long long)(-v + 0.5) : (long long)(v + 0.5);
    _snwprintf(text, 32, L"%I64d%%", whole);
    text[31] = 0;
}

void DrawTrack(const ProgressBar& bar, HDC dc) {
    int w, h;
    ClientSize(bar.hwnd, &w, &h);
    GpGraphics* graphics = CreateGraphics(dc);
    Gdiplus::GpPen* pen = nullptr;
    GdipCreatePen1(0xFF969696, 2.0f, Gdiplus::UnitWorld, &pen);
    if (pen) GdipSetPenMode(pen, Gdiplus::PenAlignmentInset);
    Gdiplus::Point points[8];
    TrackPoints(w, h, points);
    Gdiplus::GpPath* path = nullptr;
    GdipCreatePath(Gdiplus::FillModeAlternate, &path);
    Gdiplus::GpPathGradient* brush = nullptr;
    if (path) {
        GdipAddPathLine2I(path, points, 8);
        GdipCreatePathGradientFromPath(path, &brush);
    }
    if (brush) {
        GdipSetPathGradientCenterColor(brush, 0xFFC6C6C6);
        Gdiplus::ARGB surround[8] = {0xFFAFAFAF, 0xFFC6C6C6, 0xFFC6C6C6, 0xFFAFAFAF,
                                     0xFFAFAFAF, 0xFFC6C6C6, 0xFFC6C6C6, 0xFFAFAFAF};
        INT count = 8;
        GdipSetPathGradientSurroundColorsWithCount(brush, surround, &count);
    }
    if (graphics) {
        if (pen) GdipDrawRectangleI(graphics, pen, 0, 0, w, h);
        if (brush) GdipFillRectangleI(graphics, (Gdiplus::GpBrush*)brush, 1, 1, w - 2, h - 2);
    }
    if (brush) GdipDeleteBrush((Gdiplus::GpBrush*)brush);
    if (path) GdipDeletePath(path);
    if (pen) GdipDeletePen(pen);
    if (graphics) GdipDeleteGraphics(graphics);
}

void DrawFill(const ProgressBar& bar, HDC dc) {
    int w, h;
    ClientSize(bar.hwnd, &w, &h);
    int width = FillWidth(bar, w);
    int m = h / 2;
    GpGraphics* graphics = CreateGraphics(dc);
    Gdiplus::Point top(10, 0), bottom(10, m - 1);
    Gdiplus::GpLineGradient* upper = nullptr;
    Gdiplus::GpLineGradient* lower = nullptr;
    GdipCreateLineBrushI(&top, &bottom, 0xFF98DD5A, 0xFF83CC3E, Gdiplus::WrapModeTile, &upper);
    GdipCreateLineBrushI(&top, &bottom, 0xFF83CC3E, 0xFF98DD5A, Gdiplus::WrapModeTile, &lower);
    if (graphics && width > 0) {
        if (upper) GdipFillRectangleI(graphics, (Gdiplus::GpBrush*)upper, 1, 1, width, m - 1);
        if (lower) GdipFillRectangleI(graphics, (Gdiplus::GpBrush*)lower, 1, m, width, m - 1);
    }
    if (lower) GdipDeleteBrush((Gdiplus::GpBrush*)lower);
    if (upper) GdipDeleteBrush((Gdiplus::GpBrush*)upper);
    if (graphics) GdipDeleteGraphics(graphics);
}

namespace {

// The whole track image stretched over the bar, at GDI+'s default quality.
class TrackPicture : public PictureDraw {
public:
    TrackPicture(int w_, int h_) : w(w_), h(h_) {}
    void Draw(HDC dc, Gdiplus::GpImage* image, UINT iw, UINT ih, const ArtScale& scale) const override {
        GpGraphics* graphics = CreateGraphics(dc);
        if (!graphics) return;
        DrawArt(graphics, image, Gdiplus::RectF(0.0f, 0.0f, (float)w, (float)h),
                Gdiplus::RectF(0.0f, 0.0f, (float)iw, (float)ih), scale);
        GdipDeleteGraphics(graphics);
    }

private:
    int w, h;
};

// The left part of the fill image, in proportion to the progress, stretched
// into the filled width inside a 1-pixel margin.
class FillPicture : public PictureDraw {
public:
    FillPicture(const ProgressBar& bar_, int w_, int h_) : bar(bar_), w(w_), h(h_) {}
    void Look(UINT iw, UINT, int look[2]) const override {
        UINT source;
        FillImageWidths(bar, w, iw, &look[0], &source);
        look[1] = (int)source;
    }
    void Draw(HDC dc, Gdiplus::GpImage* image, UINT iw, UINT ih, const ArtScale& scale) const override {
        int destination;
        UINT source;
        FillImageWidths(bar, w, iw, &destination, &source);
        GpGraphics* graphics = CreateGraphics(dc);
        if (!graphics) return;
        GdipSetInterpolationMode(graphics, Gdiplus::InterpolationModeHighQuality);
        GdipSetSmoothingMode(graphics, Gdiplus::SmoothingModeHighQuality);
        if (destination > 0 && source > 0)
            DrawArt(graphics, image, Gdiplus::RectF(1.0f, 1.0f, (float)destination, (float)(h - 2)),
                    Gdiplus::RectF(0.0f, 0.0f, (float)source, (float)ih), scale);
        GdipDeleteGraphics(graphics);
    }

private:
    const ProgressBar& bar;
    int w, h;
};

}  // namespace

void DrawFillImage(const ProgressBar& bar, HDC dc) {
    int w, h;
    ClientSize(bar.hwnd, &w, &h);
    FillPicture draw(bar, w, h);
    Picture(bar.fillPicture, PictureSource{bar.fillFile.c_str(), 0, bar.hwnd}, w, h, draw).Paint(dc);
}

void DrawPercentText(const ProgressBar& bar, HDC dc) {
    int w, h;
    ClientSize(bar.hwnd, &w, &h);
    WCHAR text[32];
    FormatPercent(bar, text);
    // Inside the track's 1-pixel border, centred on the whole bar.
    TextLayout layout = {(float)w, (float)h, Gdiplus::StringAlignmentCenter, true, false, false, false,
                         (float)(h - 2)};
    DrawWindowText(dc, bar.hwnd, text, lstrlenW(text), layout, bar.percentColor);
}

void PaintDefaultLook(const ProgressBar& bar, HDC dc) {
    DrawTrack(bar, dc);
    DrawFill(bar, dc);
    DrawPercentText(bar, dc);
}

void PaintImageLook(const ProgressBar& bar, HDC dc) {
    int w, h;
    ClientSize(bar.hwnd, &w, &h);
    TrackPicture draw(w, h);
    Picture track(bar.backgroundPicture, PictureSource{bar.backgroundFile.c_str(), 0, bar.hwnd}, w, h, draw);
    // A track with alpha goes over what lies beneath the bar, not over its
    // last paint.
    BeneathBuffer buffer(&bar, dc, bar.beneath, track.Ready() && !track.Opaque());
    if (bar.Released()) return;
    HDC into = buffer.dc ? buffer.dc : dc;
    track.Paint(into);
    DrawFillImage(bar, into);
    DrawPercentText(bar, into);
    if (!bar.Released()) buffer.Show();
}
