// Every picture the plug-in paints: a file named by the script, or one of
// the plug-in's own "JPEG" resources.
#pragma once
#include <windows.h>
#include <gdiplus.h>
#include "plugin/Stack.h"

using Gdiplus::GpImage;

// A file image for one paint. Null when the file cannot be loaded; the caller
// disposes of it (GdipDisposeImage) before its paint returns.
GpImage* LoadFileImage(const PluginChar* path);

// The image's size; 0 for what GDI+ cannot tell (an image that failed to load).
void ImageSize(GpImage* image, UINT* width, UINT* height);

// Draws the image whole, stretched over the window's outer size from the
// device context's origin.
void DrawImageOverWindow(HWND window, HDC dc, GpImage* image);
// Loads the file and draws it so. False, and nothing drawn, when the file
// cannot be loaded.
bool DrawFileOverWindow(HWND window, HDC dc, const PluginChar* path);

// A decoded resource together with the stream it may still read from.
struct ResourceImage {
    GpImage* image;  // null when the bytes did not decode
    IStream* stream;
    ~ResourceImage();
};

// 1 and a new ResourceImage through `out` when the resource was found and its
// bytes were handed to GDI+; 0, `out` untouched, otherwise.
int LoadResourceImage(int id, const char* type, ResourceImage** out);
