/*
 * Draws the mark of a check box or radio button from a frame of an image strip. Within a paint,
 * MarkSize must come before PaintMark: it loads the strip and measures a frame, and PaintMark
 * draws the frame and frees the strip. When the strip cannot be loaded, both fall back to the base
 * class, so size and mark agree.
 */
#include "controls/SkinCheck.h"
#include "core/ImageFile.h"

using namespace Gdiplus::DllExports;

const char* const SkinCheck::TypeName = "Check";

SkinCheck::SkinCheck(int autoDelete_) : SkinTransparent(autoDelete_), strip(nullptr) { typeName = TypeName; }

SkinCheck::~SkinCheck() {
    // Frees a strip that MarkSize loaded but no PaintMark followed.
    if (strip) GdipDisposeImage(strip);
}

bool SkinCheck::Attach(HWND window, const PluginChar* path, COLORREF color_) {
    ClearKind of = ClearKindOf(window);
    if (of != ClearCheck && of != ClearRadio) return false;
    if (!imagePath.Set(path)) return false;
    return SkinTransparent::Attach(window, color_);
}

bool SkinCheck::SetImage(const PluginChar* path) {
    // Only the path changes here; the next MarkSize loads the new file.
    if (!imagePath.Set(path)) return false;
    Repaint();
    return true;
}

int CheckFrameCount(LONG style) { return IsThreeState(style) ? 12 : 8; }

// Disabled wins over pressed, and pressed over hover. A checked box under the cursor gives 1 * 4 +
// 1 = 5; a disabled indeterminate one gives 2 * 4 + 3 = 11.
int CheckFrame(LRESULT buttonState, LONG style, bool hover) {
    int value = buttonState & BST_CHECKED ? 1 : 0;
    // Without a third state the strip has only 8 frames, so indeterminate takes the checked ones
    // rather than a frame past the end.
    if (buttonState & BST_INDETERMINATE) value = IsThreeState(style) ? 2 : 1;
    int look = 0;
    if (style & WS_DISABLED) look = 3;
    else if (buttonState & BST_PUSHED) look = 2;
    else if (hover) look = 1;
    return value * 4 + look;
}

// The frame's size at this DPI (pixel for pixel at 96).
static SIZE FrameSize(HDC dc, GpImage* strip, LONG style) {
    UINT width = 0, height = 0;
    if (strip) ImageSize(strip, &width, &height);
    int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    // A 16 x 128 strip of 8 frames gives 16 x 16 at 96 DPI and 24 x 24 at 144.
    SIZE size = {MulDiv(width, dpi, 96), MulDiv(height / CheckFrameCount(style), dpi, 96)};
    return size;
}

SIZE SkinCheck::MarkSize(HDC dc) {
    if (strip) GdipDisposeImage(strip);
    strip = LoadFileImage(imagePath.c_str());
    // Without its strip the control keeps a stock mark, so it still shows
    // what it holds.
    if (!strip) return SkinTransparent::MarkSize(dc);
    return FrameSize(dc, strip, GetWindowLongA(hwnd, GWL_STYLE));
}

void SkinCheck::PaintMark(HDC dc, const RECT& box, LRESULT buttonState) {
    if (!strip) {
        SkinTransparent::PaintMark(dc, box, buttonState);
        return;
    }
    LONG style = GetWindowLongA(hwnd, GWL_STYLE);
    UINT width = 0, height = 0;
    ImageSize(strip, &width, &height);
    UINT frameHeight = height / CheckFrameCount(style);
    Gdiplus::GpGraphics* graphics = nullptr;
    // The frame height is 0 when the strip has fewer rows than frames; no mark is drawn then.
    if (frameHeight && width && GdipCreateFromHDC(dc, &graphics) == Gdiplus::Ok) {
        // Nearest neighbour keeps a frame of its own size exact and never
        // samples the next frame when the DPI stretches it.
        GdipSetInterpolationMode(graphics, Gdiplus::InterpolationModeNearestNeighbor);
        GdipSetPixelOffsetMode(graphics, Gdiplus::PixelOffsetModeHalf);
        // The source starts at frame number times frame height: frame 5 of 16-pixel frames begins
        // at row 80.
        GdipDrawImageRectRectI(graphics, strip, box.left, box.top, box.right - box.left, box.bottom - box.top, 0,
                               CheckFrame(buttonState, style, hover) * frameHeight, width, frameHeight,
                               Gdiplus::UnitPixel, nullptr, nullptr, nullptr);
        GdipDeleteGraphics(graphics);
    }
    GdipDisposeImage(strip);
    // Cleared so that neither the destructor nor the next MarkSize frees it twice.
    strip = nullptr;
}
