#include "core/ImageDrawing.h"

using namespace Gdiplus::DllExports;

void DrawImageOverWindow(HWND window, HDC dc, GpImage* image) {
    RECT outer;
    GetWindowRect(window, &outer);
    Gdiplus::GpGraphics* graphics = nullptr;
    if (GdipCreateFromHDC(dc, &graphics) == Gdiplus::Ok) {
        GdipDrawImageRectI(graphics, image, 0, 0, outer.right - outer.left, outer.bottom - outer.top);
        GdipDeleteGraphics(graphics);
    }
}

bool DrawFileOverWindow(HWND window, HDC dc, const PluginChar* path) {
    // Read again at every paint.
    GpImage* image = LoadFileImage(path);
    if (!image) return false;
    DrawImageOverWindow(window, dc, image);
    GdipDisposeImage(image);
    return true;
}
