// The DPI a window is shown at: 96 is 100 %.
#pragma once
#include <windows.h>

// GetDpiForWindow where the system has it (looked up once), else SystemDpi().
int WindowDpi(HWND window);
// The screen's LOGPIXELSX, read once: the system DPI a process sees stays the
// same for its whole life, and a paint that is a blit should not take a
// screen DC first. 96 when the screen does not answer.
int SystemDpi();
