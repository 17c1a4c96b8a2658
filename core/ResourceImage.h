// A picture from one of the plug-in's own "JPEG" resources.
#pragma once
#include <windows.h>
#include <gdiplus.h>

// A decoded resource together with the stream it may still read from.
struct ResourceImage {
    Gdiplus::GpImage* image;  // null when the bytes did not decode
    IStream* stream;
    ~ResourceImage();
};

// 1 and a new ResourceImage through `out` when the resource was found and its
// bytes were handed to GDI+; 0, `out` untouched, otherwise.
int LoadResourceImage(int id, const char* type, ResourceImage** out);
