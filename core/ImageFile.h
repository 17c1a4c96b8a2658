// A picture from a file named by the script, decoded by GDI+.
#pragma once
#include <windows.h>
#include <gdiplus.h>
#include "plugin/Stack.h"

using Gdiplus::GpImage;

// The path as GDI+ and the wide file calls take it. False for a path that
// does not fit.
bool WidePath(const PluginChar* path, WCHAR wide[1024]);

// A file image for one paint. Null when the file cannot be loaded; the caller
// disposes of it (GdipDisposeImage) before its paint returns.
GpImage* LoadFileImage(const PluginChar* path);

// The image's size; 0 for what GDI+ cannot tell (an image that failed to load).
void ImageSize(GpImage* image, UINT* width, UINT* height);
