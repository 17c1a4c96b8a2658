// A part of an image drawn at another size by averaging the area of the
// image that each target pixel covers: the same weights from either edge, so
// a line on the image's left edge comes out as the one on its right, and
// nothing outside the part is ever read.
#pragma once
#include <windows.h>
#include <gdiplus.h>

// The source rectangle (sx, sy, sw, sh) of a bitmap over (dx, dy, dw, dh) of
// the graphics, at whole pixels. False, and nothing drawn, when the image is
// not a bitmap or there is no memory: the caller draws it by GDI+'s filter.
bool DrawAreaScaled(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, int dx, int dy, int dw, int dh, int sx,
                    int sy, int sw, int sh);
