// A picture stretched over a whole window.
#pragma once
#include "core/ImageFile.h"

// Draws the image whole, stretched over the window's outer size from the
// device context's origin.
void DrawImageOverWindow(HWND window, HDC dc, GpImage* image);
// Loads the file and draws it so. False, and nothing drawn, when the file
// cannot be loaded.
bool DrawFileOverWindow(HWND window, HDC dc, const PluginChar* path);
