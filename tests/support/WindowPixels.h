// The pixels a real window shows, read from its own device context.
#pragma once
#include <windows.h>
#include <vector>

COLORREF WindowPixel(HWND window, int x, int y);

// Repaints the window and its children now and dispatches what is waiting.
void RepaintNow(HWND window);

// Repaints the window until the pixel shows `color`, for at most `limitMs`;
// the pixel last read.
COLORREF WaitForPixel(HWND window, int x, int y, COLORREF color, DWORD limitMs = 10000);

// The client area as RGB values, row by row.
struct WindowImage {
    int width = 0, height = 0;
    std::vector<COLORREF> pixels;
    bool operator==(const WindowImage& other) const {
        return width == other.width && height == other.height && pixels == other.pixels;
    }
    bool operator!=(const WindowImage& other) const { return !(*this == other); }
    // How many pixels differ from the other image's (all, when the sizes differ).
    int Differences(const WindowImage& other) const;
};
WindowImage CaptureWindow(HWND window);
