// A bitmap drawn without its background: the colour of its top-left pixel is
// keyed out, so whatever lies beneath shows around the picture's shape.
#pragma once
#include <windows.h>

// Draws `bitmap` stretched over `target` of the device context. The key
// colour becomes transparent; a pixel beside it (an edge smoothed towards
// the background) keeps only the part of it that is not background. False,
// and nothing drawn, when the bitmap cannot be read.
bool DrawKeyedBitmap(HDC dc, HBITMAP bitmap, const RECT& target);
