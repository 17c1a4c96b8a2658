// Text drawn with GDI+ in a control's own font (controls/WindowFont.h).
#pragma once
#include <windows.h>
#include <gdiplus.h>
#include "core/SkinWindow.h"

struct TextLayout {
    float width, height;                // the rectangle at (0, 0)
    Gdiplus::StringAlignment align;     // horizontal
    bool centreLines;                   // vertical centring; else the default, top
    // A static's text: lines broken at spaces (else after a path separator,
    // else inside the word), an ellipsis where the room ends, and
    // SS_NOPREFIX shows every "&".
    bool staticText;
    // A button's caption: one line, cut with an ellipsis where the room ends.
    bool oneLine;
    // A check box's caption without BS_MULTILINE: one line, cut where the
    // room ends, as the stock box draws it.
    bool clipLine;
    // Above 0, a smaller font where a line of the window's own is taller
    // than this (the bar's percentage on a bar of fixed height at a high DPI).
    float fitHeight;
};

// Makes and releases its graphics, font, format and brush; draws nothing
// in a colour whose alpha is 0. `length` -1 draws
// up to the terminator. A single "&" marks the next character, underlined
// while the window shows keyboard cues; "&&" draws one "&". Reads nothing
// but its arguments after the window's font and UI state requests, which
// may run other code.
void DrawWindowText(HDC dc, HWND hwnd, const WCHAR* text, int length, const TextLayout& layout,
                    Gdiplus::ARGB color);

// A control's own text (at most room - 1 units, room <= 1024) drawn in the
// layout at the size of its client area, or of its window with
// `windowSize`; a smaller height in the layout holds the lines instead. Draws nothing when the text request destroyed the window,
// and touches nothing of the control after that request.
void DrawControlText(const SkinWindow* control, HDC dc, int room, bool windowSize, TextLayout layout,
                     Gdiplus::ARGB color);
