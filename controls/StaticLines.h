// A static's text broken into the lines its rectangle holds, and a button's
// caption kept on one line.
#pragma once
#include <windows.h>
#include <gdiplus.h>

// The lines of `text` as a static's layout draws them, joined by line feeds,
// into `out` (room for `length` + 40 units); answers the units written, and
// the height of one line. Lines break at spaces, else after a path
// separator, else inside the word; an ellipsis ends the text where the room
// ends.
int FitStaticText(Gdiplus::GpGraphics* graphics, Gdiplus::GpFont* font, Gdiplus::GpStringFormat* format,
                  const WCHAR* text, int length, float width, float height, WCHAR* out, float* lineHeight);

// `text` as one line of at most `width` into `out` (room for `length` + 2
// units); answers the units written. A text wider than that, or of more than
// one line, is cut and ends in an ellipsis, never after a lone "&" (which
// would mark the ellipsis).
int FitOneLine(Gdiplus::GpGraphics* graphics, Gdiplus::GpFont* font, Gdiplus::GpStringFormat* format,
               const WCHAR* text, int length, float width, WCHAR* out);
