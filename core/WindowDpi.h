// The DPI a window is shown at: 96 is 100 %.
#pragma once
#include <windows.h>

// GetDpiForWindow where the system has it (looked up once), else the
// screen's (core/ScreenDpi.h).
int WindowDpi(HWND window);
