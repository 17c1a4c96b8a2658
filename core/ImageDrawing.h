// A picture stretched over a whole window.
#pragma once
#include "core/Picture.h"

// The whole image stretched over width x height, at GDI+'s default quality.
class StretchedPicture : public PictureDraw {
public:
    StretchedPicture(int width_, int height_) : width(width_), height(height_) {}
    void Draw(HDC dc, Gdiplus::GpImage* image, UINT imageWidth, UINT imageHeight) const override;
    int width, height;
};

// A file's image stretched over the window's outer size, frame included,
// from the device context's origin; made ready before the paint.
class WindowPicture {
public:
    WindowPicture(HWND window, KeptPicture& kept, const PluginChar* path);
    // False when the image cannot be loaded: nothing is painted.
    bool Ready() const { return picture.Ready(); }
    void Paint(HDC dc) const { picture.Paint(dc); }

private:
    StretchedPicture stretch;
    Picture picture;
};

// Paints it at once; false, and nothing drawn, when it cannot be loaded.
bool DrawFileOverWindow(HWND window, HDC dc, KeptPicture& kept, const PluginChar* path);
