#include "controls/WindowText.h"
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

void DrawWindowText(HDC dc, HWND hwnd, const WCHAR* text, int length, const TextLayout& layout,
                    Gdiplus::ARGB color) {
    Gdiplus::GpGraphics* graphics = nullptr;
    GdipCreateFromHDC(dc, &graphics);
    Gdiplus::GpFont* font = CreateWindowFont(dc, hwnd);
    Gdiplus::RectF rect(0, 0, layout.width, layout.height);
    Gdiplus::GpStringFormat* format = nullptr;
    GdipCreateStringFormat(0, LANG_NEUTRAL, &format);
    GdipSetStringFormatAlign(format, layout.align);
    if (layout.centreLines) GdipSetStringFormatLineAlign(format, Gdiplus::StringAlignmentCenter);
    Gdiplus::GpSolidFill* brush = nullptr;
    GdipCreateSolidFill(color, &brush);
    if (graphics && font && text[0])
        GdipDrawString(graphics, text, length, font, &rect, format, (Gdiplus::GpBrush*)brush);
    if (brush) GdipDeleteBrush((Gdiplus::GpBrush*)brush);
    if (format) GdipDeleteStringFormat(format);
    if (font) GdipDeleteFont(font);
    if (graphics) GdipDeleteGraphics(graphics);
}
