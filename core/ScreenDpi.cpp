#include "core/ScreenDpi.h"
#include <windows.h>

int ScreenDpi() {
    // Read once: the system DPI a process sees stays the same for its whole
    // life, and a paint that is a blit should not take a screen DC first.
    // Threads that race here read the same value.
    static volatile LONG known = 0;
    if (known) return known;
    HDC screen = GetDC(nullptr);
    int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen) ReleaseDC(nullptr, screen);
    if (dpi <= 0) return 96;
    known = dpi;
    return dpi;
}

int ScaleToScreen(int pixels) {
    int dpi = ScreenDpi();
    return dpi > 96 ? MulDiv(pixels, dpi, 96) : pixels;
}
