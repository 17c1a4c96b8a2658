#include "core/ImageDrawing.h"
#include "core/AreaScale.h"

using namespace Gdiplus::DllExports;

void DrawArt(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, const Gdiplus::RectF& target,
             const Gdiplus::RectF& source, const ArtScale& scale) {
    Gdiplus::GpImageAttributes* attributes = nullptr;
    // At 100 percent the graphics keeps its default modes and `attributes` stays null.
    if (scale.percent != 100) {
        GdipSetInterpolationMode(graphics, Gdiplus::InterpolationModeHighQualityBicubic);
        GdipSetPixelOffsetMode(graphics, Gdiplus::PixelOffsetModeHighQuality);
        // Without mirrored tiling the bicubic filter would blend the border with transparent
        // pixels beyond the image, leaving faint edges.
        if (GdipCreateImageAttributes(&attributes) == Gdiplus::Ok)
            GdipSetImageAttributesWrapMode(attributes, Gdiplus::WrapModeTileFlipXY, 0, FALSE);
    }
    GdipDrawImageRectRect(graphics, image, target.X, target.Y, target.Width, target.Height, source.X, source.Y,
                          source.Width, source.Height, Gdiplus::UnitPixel, attributes, nullptr, nullptr);
    if (attributes) GdipDisposeImageAttributes(attributes);
}

void StretchedPicture::Draw(HDC dc, Gdiplus::GpImage* image, UINT imageWidth, UINT imageHeight,
                            const ArtScale& scale) const {
    Gdiplus::GpGraphics* graphics = nullptr;
    if (GdipCreateFromHDC(dc, &graphics) != Gdiplus::Ok) return;
    // At another size, averaged over what each pixel covers, so that a frame
    // on the image's edge shows alike on all four sides. (GDI+'s filters
    // under Wine sample from each pixel's top-left corner: the left and top
    // edges showed, the right and bottom ones blended with what lies
    // outside the image.)
    bool resized = (int)imageWidth != width || (int)imageHeight != height;
    if (resized && DrawAreaScaled(graphics, image, 0, 0, width, height, 0, 0, (int)imageWidth, (int)imageHeight)) {
        GdipDeleteGraphics(graphics);
        return;
    }
    if (scale.percent == 100)
        GdipDrawImageRectI(graphics, image, 0, 0, width, height);
    else
        DrawArt(graphics, image, Gdiplus::RectF(0, 0, (float)width, (float)height),
                Gdiplus::RectF(0, 0, (float)imageWidth, (float)imageHeight), scale);
    GdipDeleteGraphics(graphics);
}

static StretchedPicture OverWindow(HWND window) {
    // Zeroed so that a failed query gives an empty size rather than stray values.
    RECT outer = {0, 0, 0, 0};
    GetWindowRect(window, &outer);
    return StretchedPicture(outer.right - outer.left, outer.bottom - outer.top);
}

// `stretch` must stay declared before `picture`: members are built in declaration order, and
// `picture` is given its size and a reference to it.
WindowPicture::WindowPicture(HWND window, KeptPicture& kept, const PluginChar* path)
    : stretch(OverWindow(window)), picture(kept, PictureSource{path, 0, window}, stretch.width, stretch.height, stretch) {}

bool DrawFileOverWindow(HWND window, HDC dc, KeptPicture& kept, const PluginChar* path) {
    WindowPicture picture(window, kept, path);
    picture.Paint(dc);
    return picture.Ready();
}
