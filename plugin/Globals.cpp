#include "plugin/Globals.h"

int g_stringSize = 0;
StackEntry** g_stackTop = nullptr;
PluginChar* g_variables = nullptr;

HINSTANCE g_moduleInstance = nullptr;
HWND g_hwndParent = nullptr;
ULONG_PTR g_gdiplusToken = 0;

bool g_checkRules = false;
