// The plug-in's own art, drawn at the scale it is shown at rather than
// stored: at 100 % as the embedded images were, and above it every edge
// stays sharp.
#pragma once
#include <windows.h>
#include <gdiplus.h>

// The sprites, five frames stacked (normal, hover, pressed, disabled, focused).
const int CloseSprite = 108;     // 12 x 10 frames: a light cross on blue
const int MinimiseSprite = 109;  // 12 x 10 frames: a light bar on blue
const int ButtonSprite = 112;    // 85 x 27 frames: a rounded blue gradient

// A new bitmap of sprite `id` at `percent` (100 for 96 dpi); null for any
// other id or without memory.
Gdiplus::GpBitmap* DrawBuiltInSprite(int id, int percent);

// The dialogs' icons: the yellow warning triangle (45 x 40 at 100 %) and the
// red error sign (43 x 45), as a new bitmap of width x height, transparent
// around the shape; null without memory.
enum DialogIconShape { WarningShape, ErrorShape };
Gdiplus::GpBitmap* DrawIconShape(DialogIconShape shape, int width, int height);
