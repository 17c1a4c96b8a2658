/*
 * Reads a window's pixels through its client device context, singly or as a whole image.
 * WaitForPixel repaints before each reading, whereas CaptureWindow copies what is there, so
 * pending paints should be finished first.
 */
#include "support/WindowPixels.h"
#include "support/Dib.h"
#include "support/SecondThread.h"

COLORREF WindowPixel(HWND window, int x, int y) {
    HDC dc = GetDC(window);
    COLORREF p = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return p;
}

void RepaintNow(HWND window) {
    // RDW_UPDATENOW has the paint messages handled before the call returns, ahead of anything
    // still queued.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    DispatchWaiting();
}

COLORREF WaitForPixel(HWND window, int x, int y, COLORREF color, DWORD limitMs) {
    DWORD start = GetTickCount();
    for (;;) {
        RepaintNow(window);
        COLORREF p = WindowPixel(window, x, y);
        // A timeout also returns the last colour, so the caller has to compare it.
        if (p == color || GetTickCount() - start > limitMs) return p;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

int WindowImage::Differences(const WindowImage& other) const {
    if (width != other.width || height != other.height) return (int)pixels.size();
    int n = 0;
    for (size_t i = 0; i < pixels.size(); ++i)
        if (pixels[i] != other.pixels[i]) ++n;
    return n;
}

WindowImage CaptureWindow(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    WindowImage image;
    image.width = client.right;
    image.height = client.bottom;
    // An empty client area gives an image without pixels.
    if (image.width <= 0 || image.height <= 0) return image;
    Dib dib(image.width, image.height);
    HDC dc = GetDC(window);
    // One copy into memory lets the loop read the bitmap instead of querying the window for each
    // pixel.
    BitBlt(dib.dc, 0, 0, image.width, image.height, dc, 0, 0, SRCCOPY);
    ReleaseDC(window, dc);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) image.pixels.push_back(dib.Pixel(x, y));
    return image;
}
