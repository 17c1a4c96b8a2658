// Start and stop of GDI+ and of the plug-in as a whole.
#include <windows.h>
#include <gdiplus.h>
#include "core/Lock.h"
#include "core/SkinRelease.h"
#include "plugin/Globals.h"
#include "plugin/Preamble.h"

namespace {
bool g_gdiplusRunning = false;
}  // namespace

void StartGdiplus() {
    Locked locked(GdiplusLock);
    if (g_gdiplusRunning) return;
    Gdiplus::GdiplusStartupInput input;  // version 1, no debug hook, background thread on
    g_gdiplusRunning = Gdiplus::GdiplusStartup(&g_gdiplusToken, &input, nullptr) == Gdiplus::Ok;
}

POMEREL_EXPORT DllInitalize(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
}

POMEREL_EXPORT DllUnInitalize(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    // Needs no GDI+: a first call must not start it only to stop it.
    RecordCall(stringSize, variables, stackTop, extra);
    ReleaseSkinWindows();
    // Only now: the skins are gone, nothing paints with GDI+ any more.
    Locked locked(GdiplusLock);
    if (!g_gdiplusRunning) return;
    Gdiplus::GdiplusShutdown(g_gdiplusToken);
    g_gdiplusToken = 0;
    g_gdiplusRunning = false;
}
