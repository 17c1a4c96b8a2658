// Text drawn with GDI+ in a control's own font: the window's font, or the
// font selected in the device context when the window has none.
#pragma once
#include <windows.h>
#include <gdiplus.h>

Gdiplus::GpFont* CreateWindowFont(HDC dc, HWND hwnd);

struct TextLayout {
    float width, height;                // the rectangle at (0, 0)
    Gdiplus::StringAlignment align;     // horizontal
    bool centreLines;                   // vertical centring; else the default, top
};

// Makes and releases its graphics, font, format and brush. `length` -1 draws
// up to the terminator.
void DrawWindowText(HDC dc, HWND hwnd, const WCHAR* text, int length, const TextLayout& layout,
                    Gdiplus::ARGB color);
