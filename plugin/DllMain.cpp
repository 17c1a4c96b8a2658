/*
 * Records the module handle on each notification and always reports success.
 */
#include <windows.h>
#include "plugin/Globals.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD, LPVOID) {
    g_moduleInstance = instance;
    return TRUE;
}
