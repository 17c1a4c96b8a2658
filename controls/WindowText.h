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
    // A static's text: lines broken at spaces (else after a path separator,
    // else inside the word), an ellipsis where the room ends, and
    // SS_NOPREFIX shows every "&".
    bool staticText;
};

// Makes and releases its graphics, font, format and brush. `length` -1 draws
// up to the terminator. A single "&" marks the next character, underlined
// while the window shows keyboard cues; "&&" draws one "&". Reads nothing
// but its arguments after the window's font and UI state requests, which
// may run other code.
void DrawWindowText(HDC dc, HWND hwnd, const WCHAR* text, int length, const TextLayout& layout,
                    Gdiplus::ARGB color);

// The lines of `text` as a static's layout draws them, joined by line feeds,
// into `out` (room for `length` + 40 units); answers the units written, and
// the height of one line.
int FitStaticText(Gdiplus::GpGraphics* graphics, Gdiplus::GpFont* font, Gdiplus::GpStringFormat* format,
                  const WCHAR* text, int length, float width, float height, WCHAR* out, float* lineHeight);

// After a new text: the parent repaints the control's rectangle (the skinned
// page or window beneath it), then the control paints itself over that.
void RepaintBeneath(HWND window);
