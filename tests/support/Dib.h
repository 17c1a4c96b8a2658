// A 32-bit top-down DIB section selected into a memory DC, for pixel tests.
#pragma once
#include <windows.h>

class Dib {
public:
    Dib(int width, int height, COLORREF fill = RGB(1, 2, 3));
    ~Dib();
    Dib(const Dib&) = delete;
    Dib& operator=(const Dib&) = delete;
    void Fill(COLORREF color);
    COLORREF Pixel(int x, int y) const;  // as RGB(r, g, b)
    // Number of pixels in [x0,x1)x[y0,y1) that equal the colour.
    int Count(COLORREF color, int x0, int y0, int x1, int y1) const;
    int CountOther(COLORREF color, int x0, int y0, int x1, int y1) const;
    HDC dc;
    int width, height;
    DWORD* bits;

private:
    HBITMAP bitmap;
    HGDIOBJ old;
};

// Distance between two colours, the largest channel difference.
int ColorDistance(COLORREF a, COLORREF b);
