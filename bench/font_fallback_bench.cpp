// A control's text when GDI+ refuses the font in the paint DC (a control
// without a font on Windows, whose fresh paint DC holds the raster System
// font) against the same text in a font of its own, in the same run.
#include <windows.h>
#include <gdiplus.h>
#include <stdio.h>
#include "bench/Compare.h"
#include "controls/WindowFont.h"
#include "controls/WindowText.h"
#include "support/Dib.h"
#include "support/GdiplusSession.h"
#include "support/RasterFont.h"

int main() {
    GdiplusSession gdiplus;
    RasterFont raster;
    if (!raster.font) return 1;
    NONCLIENTMETRICSA metrics = {};
    metrics.cbSize = sizeof(metrics) - sizeof(metrics.iPaddedBorderWidth);
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
    HFONT message = CreateFontIndirectA(&metrics.lfMessageFont);
    HWND bare = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 120, 30, nullptr, nullptr, nullptr, nullptr);
    HWND owned = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 120, 30, nullptr, nullptr, nullptr, nullptr);
    SendMessageA(owned, WM_SETFONT, (WPARAM)message, FALSE);
    Dib dib(120, 30);
    SelectObject(dib.dc, raster.font);

    Compare("font, none and a raster DC (vs its own font)", 2000,
            [&] { Gdiplus::DllExports::GdipDeleteFont(CreateWindowFont(dib.dc, bare)); },
            [&] { Gdiplus::DllExports::GdipDeleteFont(CreateWindowFont(dib.dc, owned)); });
    TextLayout layout = {120, 30, Gdiplus::StringAlignmentCenter, true, false};
    Compare("caption \"Next\", no font and a raster DC (vs its own font)", 500,
            [&] { DrawWindowText(dib.dc, bare, L"Next", 4, layout, 0xFFFFFFFF); },
            [&] { DrawWindowText(dib.dc, owned, L"Next", 4, layout, 0xFFFFFFFF); });
    DestroyWindow(owned);
    DestroyWindow(bare);
    DeleteObject(message);
    return 0;
}
