#include "controls/WindowFont.h"
#include "core/WindowCalls.h"

using namespace Gdiplus::DllExports;

Gdiplus::GpFont* CreateWindowFont(HDC dc, HWND hwnd) {
    Gdiplus::GpFont* font = nullptr;
    HFONT handle = (HFONT)SendMessageA(hwnd, WM_GETFONT, 0, 0);
    WindowLogFont description;
    if (handle && GetWindowLogFont(handle, sizeof(description), &description))
        GdipCreateFontFromWindowLogFont(dc, &description, &font);
    else
        GdipCreateFontFromDC(dc, &font);
    return font;
}
