// GDI+ running for the life of the object, as DllInitalize starts it.
#pragma once
#include <windows.h>
#include <gdiplus.h>

struct GdiplusSession {
    GdiplusSession() {
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&token, &input, nullptr);
    }
    ~GdiplusSession() { Gdiplus::GdiplusShutdown(token); }
    ULONG_PTR token = 0;
};
