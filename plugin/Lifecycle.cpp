// Start and stop of GDI+ and of the plug-in as a whole.
#include <windows.h>
#include <gdiplus.h>
#include "plugin/Globals.h"
#include "plugin/Preamble.h"
#include "core/ControlRegistry.h"
#include "core/SkinWindow.h"

POMEREL_EXPORT DllInitalize(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    Gdiplus::GdiplusStartupInput input;  // version 1, no debug hook, background thread on
    Gdiplus::GdiplusStartup(&g_gdiplusToken, &input, nullptr);
}

POMEREL_EXPORT DllUnInitalize(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    for (ControlMap::iterator it = ControlRegistry.begin(); it != ControlRegistry.end(); ++it)
        if (it->second) delete it->second;
    ClearRegistry();
    Gdiplus::GdiplusShutdown(g_gdiplusToken);
}
