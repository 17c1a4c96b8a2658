#include "core/ScreenDpi.h"
#include <windows.h>

int ScreenDpi() {
    HDC screen = GetDC(nullptr);
    int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

int ScaleToScreen(int pixels) {
    int dpi = ScreenDpi();
    return dpi > 96 ? MulDiv(pixels, dpi, 96) : pixels;
}
