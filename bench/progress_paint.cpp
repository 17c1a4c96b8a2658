// One paint of a 400 x 24 painted bar in each look, against the bare GDI+
// calls that make it up (shapes on one graphics object, the text on its
// own), in the same run.
#include <windows.h>
#include <gdiplus.h>
#include <stdio.h>
#include "bench/Compare.h"
#include "controls/ProgressPainting.h"
#include "controls/SkinProgress.h"
#include "support/Dib.h"
#include "support/PaintSetup.h"
#include "support/TempDir.h"

using namespace Gdiplus::DllExports;
using Gdiplus::GpBrush;

namespace {

// Times the default look and the image look of a half-full progress bar, each against a function
// that makes the GDI+ calls by hand. All sides draw into one memory bitmap of W x H, and the
// shared Compare prints the best of its seven rounds in microseconds. The bare functions repeat
// the geometry and the 50% state that main gives the bar, so a change to the size, the position or
// the test images has to be made on both sides.
const int W = 400, H = 24;

void BareDefault(HDC dc, HFONT font) {
    Gdiplus::GpGraphics* g = nullptr;
    GdipCreateFromHDC(dc, &g);
    Gdiplus::GpPen* pen = nullptr;
    GdipCreatePen1(0xFF969696, 2.0f, Gdiplus::UnitWorld, &pen);
    // Inset keeps the two-wide line inside the rectangle; centred on the edge, half of it would
    // fall outside the bitmap.
    GdipSetPenMode(pen, Gdiplus::PenAlignmentInset);
    Gdiplus::Point points[8];
    TrackPoints(W, H, points);
    Gdiplus::GpPath* path = nullptr;
    GdipCreatePath(Gdiplus::FillModeAlternate, &path);
    GdipAddPathLine2I(path, points, 8);
    Gdiplus::GpPathGradient* track = nullptr;
    GdipCreatePathGradientFromPath(path, &track);
    GdipSetPathGradientCenterColor(track, 0xFFC6C6C6);
    Gdiplus::ARGB surround[8] = {0xFFAFAFAF, 0xFFC6C6C6, 0xFFC6C6C6, 0xFFAFAFAF,
                                 0xFFAFAFAF, 0xFFC6C6C6, 0xFFC6C6C6, 0xFFAFAFAF};
    // GDI+ takes the count by pointer and writes back to it, so it has to be a variable. The eight
    // colours match the eight points of the path.
    INT count = 8;
    GdipSetPathGradientSurroundColorsWithCount(track, surround, &count);
    GdipDrawRectangleI(g, pen, 0, 0, W, H);
    // Starts one pixel in and so covers the inner part of the border, which is why the border is
    // drawn first.
    GdipFillRectangleI(g, (GpBrush*)track, 1, 1, W - 2, H - 2);
    // Equal x makes the gradient vertical, over y 0 to 11. The lower half lies beyond that and
    // gets its colours from the tiling of its brush.
    Gdiplus::Point top(10, 0), bottom(10, H / 2 - 1);
    Gdiplus::GpLineGradient *upper = nullptr, *lower = nullptr;
    GdipCreateLineBrushI(&top, &bottom, 0xFF98DD5A, 0xFF83CC3E, Gdiplus::WrapModeTile, &upper);
    GdipCreateLineBrushI(&top, &bottom, 0xFF83CC3E, 0xFF98DD5A, Gdiplus::WrapModeTile, &lower);
    GdipFillRectangleI(g, (GpBrush*)upper, 1, 1, W / 2, H / 2 - 1);
    // With H = 24 the upper half fills rows 1 to 11 and this one rows 12 to 22, leaving rows 0 and
    // 23 to the border.
    GdipFillRectangleI(g, (GpBrush*)lower, 1, H / 2, W / 2, H / 2 - 1);
    GdipDeleteBrush((GpBrush*)lower);
    GdipDeleteBrush((GpBrush*)upper);
    GdipDeleteBrush((GpBrush*)track);
    GdipDeletePath(path);
    GdipDeletePen(pen);
    GdipDeleteGraphics(g);
    DrawReferenceText(dc, font, L"50%", W, H);
}

void BareImages(HDC dc, HFONT font, const WCHAR* background, const WCHAR* fill) {
    Gdiplus::GpGraphics* g = nullptr;
    GdipCreateFromHDC(dc, &g);
    Gdiplus::GpImage* image = nullptr;
    GdipLoadImageFromFile(background, &image);
    GdipDrawImageRectRect(g, image, 0, 0, W, H, 0, 0, 40, 10, Gdiplus::UnitPixel, nullptr, nullptr, nullptr);
    GdipDisposeImage(image);
    GdipLoadImageFromFile(fill, &image);
    // Set after the background is drawn, so that only the fill pays for high quality; set earlier,
    // they would change what is timed.
    GdipSetInterpolationMode(g, Gdiplus::InterpolationModeHighQuality);
    GdipSetSmoothingMode(g, Gdiplus::SmoothingModeHighQuality);
    // Half of the 40-pixel source goes to half of the bar: 20 x 10 pixels stretched to 200 x 22.
    GdipDrawImageRectRect(g, image, 1, 1, W / 2, H - 2, 0, 0, 20, 10, Gdiplus::UnitPixel, nullptr, nullptr, nullptr);
    GdipDisposeImage(image);
    GdipDeleteGraphics(g);
    DrawReferenceText(dc, font, L"50%", W, H);
}

}  // namespace

int main() {
    GdiplusSession gdiplus;
    TempDir dir;
    // The source rectangles in BareImages rely on this 40 x 10 size.
    WriteSolidBmp(dir.File("back.bmp"), 40, 10, RGB(200, 200, 200));
    WriteSolidBmp(dir.File("fill.bmp"), 40, 10, RGB(0, 160, 0));
    WCHAR background[MAX_PATH], fill[MAX_PATH];
    // Converted once here, so that the bare side is not timed doing it. The length -1 copies the
    // terminating null too.
    MultiByteToWideChar(CP_ACP, 0, dir.File("back.bmp").c_str(), -1, background, MAX_PATH);
    MultiByteToWideChar(CP_ACP, 0, dir.File("fill.bmp").c_str(), -1, fill, MAX_PATH);

    TextWindow window("", W, H, 14);
    Dib dib(W, H);
    SkinProgress bar;
    // The fields are filled in directly, without attaching the bar, as the paint functions are
    // called with it by hand.
    bar.hwnd = window.hwnd;
    bar.position = 50;
    if (!bar.backgroundFile.Set(dir.File("back.bmp").c_str())) return 1;
    if (!bar.fillFile.Set(dir.File("fill.bmp").c_str())) return 1;

    Compare("progress paint, default look, 400x24 (vs bare GDI+)", 300, [&] { PaintDefaultLook(bar, dib.dc); },
            [&] { BareDefault(dib.dc, window.font); });
    Compare("progress paint, image look, 400x24 (vs bare GDI+)", 100, [&] { PaintImageLook(bar, dib.dc); },
            [&] { BareImages(dib.dc, window.font, background, fill); });
    // Locals are destroyed in reverse order, the bar before the window, so the bar gives up the
    // borrowed handle first.
    bar.hwnd = nullptr;
    return 0;
}
