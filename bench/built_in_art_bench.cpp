// What drawing the plug-in's own art costs: the dialog button's five frames,
// drawn once a run for each scale, against decoding a JPEG of the same size
// (as a stored sprite was); the dialog's icon, drawn once for its size and
// kept, against drawing a ready bitmap of its size, as its repaints do.
#include <windows.h>
#include <stdio.h>
#include <string>
#include "bench/Compare.h"
#include "core/BuiltInArt.h"
#include "support/Dib.h"
#include "support/GdiplusSession.h"
#include "support/ImageFiles.h"
#include "support/TempDir.h"

using namespace Gdiplus::DllExports;

namespace {

// Decoded and drawn whole, so that GDI+ cannot leave the decode for later.
void DecodeAndDraw(const std::wstring& path, HDC dc, int width, int height) {
    Gdiplus::GpImage* image = nullptr;
    if (GdipLoadImageFromFile(path.c_str(), &image) != Gdiplus::Ok) return;
    Gdiplus::GpGraphics* graphics = nullptr;
    GdipCreateFromHDC(dc, &graphics);
    GdipDrawImageRectI(graphics, image, 0, 0, width, height);
    GdipDeleteGraphics(graphics);
    GdipDisposeImage(image);
}

void DrawSprite(int percent, HDC dc, int width, int height) {
    Gdiplus::GpBitmap* sprite = DrawBuiltInSprite(ButtonSprite, percent);
    if (!sprite) return;
    Gdiplus::GpGraphics* graphics = nullptr;
    GdipCreateFromHDC(dc, &graphics);
    GdipDrawImageRectI(graphics, (Gdiplus::GpImage*)sprite, 0, 0, width, height);
    GdipDeleteGraphics(graphics);
    GdipDisposeImage((Gdiplus::GpImage*)sprite);
}

// The sprite showed: the middle of its first frame is blue.
void CheckDrawn(const char* name, int percent) {
    int w = 85 * percent / 100, h = 135 * percent / 100;
    Dib dib(w, h, RGB(1, 254, 3));
    DrawSprite(percent, dib.dc, w, h);
    COLORREF seen = dib.Pixel(w / 2, h / 10);
    printf("CHECK\t%s\t%s\n", name, GetBValue(seen) > GetRValue(seen) + 60 ? "painted" : "NOT PAINTED");
}

}  // namespace

int main() {
    GdiplusSession gdiplus;
    TempDir dir;
    char name[160];
    for (int percent : {100, 200}) {
        int w = 85 * percent / 100, h = 135 * percent / 100;
        std::string jpeg = dir.File(percent == 100 ? "sprite100.jpg" : "sprite200.jpg");
        if (!WriteDetailedJpeg(jpeg, w, h)) return 1;
        std::wstring path(jpeg.begin(), jpeg.end());
        Dib dib(w, h, RGB(0, 0, 0));
        wsprintfA(name, "the dialog button's frames drawn at %d %% (vs decoding a %d x %d JPEG)", percent, w, h);
        CheckDrawn(name, percent);
        Compare(name, 10, [&] { DrawSprite(percent, dib.dc, w, h); }, [&] { DecodeAndDraw(path, dib.dc, w, h); });
    }
    for (int scale = 1; scale <= 2; ++scale) {
        int w = 45 * scale, h = 40 * scale;
        Dib dib(w, h, RGB(20, 24, 40));
        Gdiplus::GpBitmap* ready = DrawIconShape(WarningShape, w, h);
        auto draw = [&](Gdiplus::GpBitmap* image) {
            Gdiplus::GpGraphics* graphics = nullptr;
            GdipCreateFromHDC(dib.dc, &graphics);
            GdipDrawImageRectI(graphics, (Gdiplus::GpImage*)image, 0, 0, w, h);
            GdipDeleteGraphics(graphics);
        };
        wsprintfA(name, "the warning icon drawn at %d x %d (vs drawing the kept one)", w, h);
        draw(ready);
        GdiFlush();
        printf("CHECK\t%s\t%s\n", name, dib.Pixel(w / 2, h * 3 / 4) != RGB(20, 24, 40) ? "painted" : "NOT PAINTED");
        Compare(name, 20,
                [&] {
                    Gdiplus::GpBitmap* fresh = DrawIconShape(WarningShape, w, h);
                    draw(fresh);
                    GdipDisposeImage((Gdiplus::GpImage*)fresh);
                },
                [&] { draw(ready); });
        GdipDisposeImage((Gdiplus::GpImage*)ready);
    }
    fflush(stdout);
    return 0;
}
