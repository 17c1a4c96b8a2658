// A picture kept at the size it is drawn: premultiplied 32-bit pixels in a
// DIB section, drawn once, blitted at every paint. GDI+ itself ends a drawing
// on a device context with an AlphaBlend of such pixels, so the blit gives
// what GDI+ would have drawn there: a BitBlt where the picture is opaque, an
// AlphaBlend where it has alpha, nothing where nothing was drawn.
#pragma once
#include <windows.h>

class Surface {
public:
    Surface();
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // A device context on the picture, cleared to width x height of
    // transparent black; null when there is no memory for it. End() after
    // drawing into it.
    HDC Begin(int width, int height);
    void End();
    // At (0, 0) of the device context.
    void Blit(HDC dc) const;
    // Lets the pixels go.
    void Drop();
    // Every pixel of the picture is opaque: its blit hides what was there.
    bool Covers() const {
        return width > 0 && opaque.left == 0 && opaque.top == 0 && opaque.right == width && opaque.bottom == height;
    }

private:
    HBITMAP bitmap;
    DWORD* bits;
    int width, height;
    HDC drawing;
    HGDIOBJ previous;
    RECT drawn;   // the pixels with any alpha
    RECT opaque;  // within `drawn`, where every pixel is opaque; may be empty
    bool Opaque(int left, int top, int right, int bottom) const;
    void Measure();
};
