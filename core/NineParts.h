// A frame drawn at another size in nine parts: the corners copied, the edges
// stretched one way, the middle both ways, so that its border keeps its width.
#pragma once
#include <windows.h>
#include <gdiplus.h>
#include "core/Picture.h"

// Border widths in pixels of 96-dpi art: an @1.5x or @2x file has them 1.5
// or 2 times as wide. Zero on all sides stretches the frame as a whole.
struct FrameBorder {
    int left, top, right, bottom;
};

// What suits the common 1- to 3-pixel borders and rounded corners.
const int DefaultBorder = 3;

// From the file's name: `name.border2.ext` gives 2 on every side,
// `name.border2-3-2-3.ext` left, top, right and bottom; any other name the
// default. The @ files of the art share the named file's widths.
FrameBorder BorderFromName(const PluginChar* path);

// The source rectangle of the image (its frame) over (0, 0, width, height)
// of the graphics. At the art's own scale a corner is copied pixel for
// pixel, enlarged it is repeated a whole number of times, so that a 1-pixel
// border is 1, 2 or 3 pixels and never blurred; made smaller (larger art
// than the window's scale) each part is averaged, alike from every side.
void DrawNineParts(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, const RECT& frame, int width,
                   int height, const FrameBorder& border, const ArtScale& scale);
