#include "core/ImageDrawing.h"

using namespace Gdiplus::DllExports;

void StretchedPicture::Draw(HDC dc, Gdiplus::GpImage* image, UINT, UINT) const {
    Gdiplus::GpGraphics* graphics = nullptr;
    if (GdipCreateFromHDC(dc, &graphics) == Gdiplus::Ok) {
        GdipDrawImageRectI(graphics, image, 0, 0, width, height);
        GdipDeleteGraphics(graphics);
    }
}

static StretchedPicture OverWindow(HWND window) {
    RECT outer = {0, 0, 0, 0};
    GetWindowRect(window, &outer);
    return StretchedPicture(outer.right - outer.left, outer.bottom - outer.top);
}

WindowPicture::WindowPicture(HWND window, KeptPicture& kept, const PluginChar* path)
    : stretch(OverWindow(window)), picture(kept, PictureSource{path, 0}, stretch.width, stretch.height, stretch) {}

bool DrawFileOverWindow(HWND window, HDC dc, KeptPicture& kept, const PluginChar* path) {
    WindowPicture picture(window, kept, path);
    picture.Paint(dc);
    return picture.Ready();
}
