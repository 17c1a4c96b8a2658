// The one form of a window handle the registry keys by.
#pragma once
#include <windows.h>

// The full handle the system passes to the window's procedure. A script may
// name a window by another value the system takes for it (its low word,
// alone or with the upper word all ones): that value gives the full handle
// of the window it names when that window is one of this process, else
// null, never another window. A full handle comes back as it is.
HWND FullWindowHandle(HWND window);
