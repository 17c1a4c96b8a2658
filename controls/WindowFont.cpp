#include "controls/WindowFont.h"
#include <stddef.h>
#include "core/WindowCalls.h"

using namespace Gdiplus::DllExports;

static Gdiplus::GpFont* FromLogFont(HDC dc, const WindowLogFont& description) {
    Gdiplus::GpFont* font = nullptr;
    return GdipCreateFontFromWindowLogFont(dc, &description, &font) == Gdiplus::Ok ? font : nullptr;
}

static Gdiplus::GpFont* MessageFont(HDC dc) {
    WindowMetrics metrics;
    // Up to the message font only: the size every version of the system takes.
    metrics.cbSize = offsetof(WindowMetrics, lfMessageFont) + sizeof(metrics.lfMessageFont);
    if (!GetSystemParameter(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0)) return nullptr;
    return FromLogFont(dc, metrics.lfMessageFont);
}

Gdiplus::GpFont* CreateWindowFont(HDC dc, HWND hwnd) {
    Gdiplus::GpFont* font = nullptr;
    HFONT handle = (HFONT)SendMessageA(hwnd, WM_GETFONT, 0, 0);
    WindowLogFont description;
    if (handle && GetWindowLogFont(handle, sizeof(description), &description))
        font = FromLogFont(dc, description);
    else if (GdipCreateFontFromDC(dc, &font) != Gdiplus::Ok)
        font = nullptr;
    // GDI+ takes TrueType and OpenType fonts only; a fresh paint DC holds the
    // raster System font.
    return font ? font : MessageFont(dc);
}
