// The library's entry point. The DLL is linked without the C runtime's start-up
// code (it would double the DLL's size), so the entry point itself runs the
// static constructors at load and their destructors at unload.
#include <windows.h>
#include "plugin/Globals.h"
#include "plugin/Memory.h"
#include "plugin/RuleCheck.h"

typedef void (*StaticFunction)();

// Made by the linker: -1, the constructors, 0.
extern "C" StaticFunction __CTOR_LIST__[];

namespace {
// Destructors of static objects, registered by their constructors through
// atexit; run at unload, newest first. The DLL has only a handful.
StaticFunction g_atExit[16];
int g_atExitCount = 0;

void RunConstructors() {
    int count = 0;
    while (__CTOR_LIST__[count + 1]) ++count;
    // The list runs from its end, as the compiler's own start-up code does.
    for (int i = count; i >= 1; --i) __CTOR_LIST__[i]();
}

void RunDestructors() {
    while (g_atExitCount > 0) g_atExit[--g_atExitCount]();
}
}  // namespace

// The DLL's own atexit: the C library's would run these after the DLL is gone.
extern "C" int atexit(StaticFunction function) {
    if (g_atExitCount == (int)(sizeof(g_atExit) / sizeof(g_atExit[0]))) return -1;
    g_atExit[g_atExitCount++] = function;
    return 0;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    g_moduleInstance = instance;
    if (reason == DLL_PROCESS_ATTACH) {
#ifdef POMEREL_POISON
        g_checkRules = true;
#endif
        RunConstructors();
    } else if (reason == DLL_PROCESS_DETACH) {
        RunDestructors();
        ReleaseAllocator();
    }
    return TRUE;
}
