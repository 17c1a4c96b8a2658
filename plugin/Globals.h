// Process-wide and per-call state shared by every export.
#pragma once
#include <windows.h>
#include "plugin/PluginApi.h"

extern int g_stringSize;
extern StackEntry** g_stackTop;
extern PluginChar* g_variables;

extern HINSTANCE g_moduleInstance;
extern HWND g_hwndParent;
extern ULONG_PTR g_gdiplusToken;
