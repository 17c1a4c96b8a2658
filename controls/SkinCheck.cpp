#include "controls/SkinCheck.h"
#include "core/ImageFile.h"
#include "core/ScaledArt.h"
#include "core/WindowDpi.h"

using namespace Gdiplus::DllExports;

const char* const SkinCheck::TypeName = "Check";

SkinCheck::SkinCheck() : stripPercent(100) { typeName = TypeName; }

SkinCheck::~SkinCheck() {}

bool SkinCheck::Attach(HWND window, const PluginChar* path, COLORREF color_) {
    TransparentKind of = TransparentKindOf(window);
    if (of != TransparentCheck && of != TransparentRadio) return false;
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

// The strip's file for the window's DPI (its @1.5x or @2x file when there is one).
static bool TakeStrip(HWND window, const PluginChar* path, ImageHold& strip, int* percent) {
    WCHAR wide[1024], full[1024];
    if (!WidePath(path, wide)) return false;
    DWORD length = GetFullPathNameW(wide, 1024, full, nullptr);
    if (!length || length >= 1024) return false;
    ArtChoice art;
    if (!ChooseArt(full, WindowDpi(window), &art) || !strip.TakeFile(art.path, art.stamp) || !strip.Image())
        return false;
    *percent = art.percent;
    return true;
}

SIZE SkinCheck::MarkSize(HDC dc) {
    // Without its strip the control keeps a stock mark, so it still shows
    // what it holds.
    if (!TakeStrip(hwnd, imagePath.c_str(), strip, &stripPercent)) {
        strip.Release();
        return SkinTransparent::MarkSize(dc);
    }
    // A frame's size at this DPI: pixel for pixel at 96 for the named file,
    // at 144 for its @1.5x file, at 192 for its @2x file.
    int scale = GetDeviceCaps(dc, LOGPIXELSY) * 100 / stripPercent;
    SIZE size = {MulDiv(strip.Width(), scale, 96),
                 MulDiv(strip.Height() / CheckFrameCount(GetWindowLongA(hwnd, GWL_STYLE)), scale, 96)};
    // Never larger than the control: a strip too large is drawn smaller.
    RECT client = {0, 0, 0, 0};
    GetClientRect(hwnd, &client);
    if (size.cx > client.right || size.cy > client.bottom) {
        double fit = size.cx * client.bottom > size.cy * client.right ? (double)client.right / size.cx
                                                                      : (double)client.bottom / size.cy;
        size.cx = (LONG)(size.cx * fit);
        size.cy = (LONG)(size.cy * fit);
    }
    return size;
}

void SkinCheck::PaintMark(HDC dc, const RECT& box, LRESULT buttonState) {
    if (!strip.Image()) {
        SkinTransparent::PaintMark(dc, box, buttonState);
        return;
    }
    LONG style = GetWindowLongA(hwnd, GWL_STYLE);
    UINT width = strip.Width(), height = strip.Height();
    UINT frameHeight = height / CheckFrameCount(style);
    Gdiplus::GpGraphics* graphics = nullptr;
    if (frameHeight && width && box.right > box.left && box.bottom > box.top &&
        GdipCreateFromHDC(dc, &graphics) == Gdiplus::Ok) {
        // Nearest neighbour keeps a frame of its own size exact and never
        // samples the next frame when the DPI stretches it.
        GdipSetInterpolationMode(graphics, Gdiplus::InterpolationModeNearestNeighbor);
        GdipSetPixelOffsetMode(graphics, Gdiplus::PixelOffsetModeHalf);
        Locked locked(strip.DrawingLock());
        GdipDrawImageRectRectI(graphics, strip.Image(), box.left, box.top, box.right - box.left,
                               box.bottom - box.top, 0, CheckFrame(buttonState, style, hover) * frameHeight, width,
                               frameHeight, Gdiplus::UnitPixel, nullptr, nullptr, nullptr);
        GdipDeleteGraphics(graphics);
    }
    strip.Release();
}
