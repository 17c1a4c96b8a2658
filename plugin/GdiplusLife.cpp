#include "plugin/GdiplusLife.h"
#include <windows.h>
#include <gdiplus.h>
#include "plugin/Globals.h"

namespace {
// Start and stop may come from either thread, and a start takes a while.
struct GdiplusSection {
    GdiplusSection() { InitializeCriticalSection(&section); }
    ~GdiplusSection() { DeleteCriticalSection(&section); }
    CRITICAL_SECTION section;
} g_gdiplusSection;

bool g_gdiplusRunning = false;
}  // namespace

void StartGdiplus() {
    EnterCriticalSection(&g_gdiplusSection.section);
    if (!g_gdiplusRunning) {
        Gdiplus::GdiplusStartupInput input;  // version 1, no debug hook, background thread on
        g_gdiplusRunning = Gdiplus::GdiplusStartup(&g_gdiplusToken, &input, nullptr) == Gdiplus::Ok;
    }
    LeaveCriticalSection(&g_gdiplusSection.section);
}

void StopGdiplus() { StopGdiplusUnless(nullptr); }

void StopGdiplusUnless(bool (*inUse)()) {
    EnterCriticalSection(&g_gdiplusSection.section);
    if (g_gdiplusRunning && !(inUse && inUse())) {
        Gdiplus::GdiplusShutdown(g_gdiplusToken);
        g_gdiplusToken = 0;
        g_gdiplusRunning = false;
    }
    LeaveCriticalSection(&g_gdiplusSection.section);
}
