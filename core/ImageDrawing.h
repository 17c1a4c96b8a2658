// A picture stretched over a whole window.
#pragma once
#include "core/Picture.h"

// The image's source rectangle over a target of the graphics: the named
// file at GDI+'s default quality, an @ file (larger art) with a good filter
// that reads the image's edge pixels again at its edges.
void DrawArt(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, const Gdiplus::RectF& target,
             const Gdiplus::RectF& source, const ArtScale& scale);

// The whole image stretched over width x height.
class StretchedPicture : public PictureDraw {
public:
    StretchedPicture(int width_, int height_) : width(width_), height(height_) {}
    void Draw(HDC dc, Gdiplus::GpImage* image, UINT imageWidth, UINT imageHeight,
              const ArtScale& scale) const override;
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
