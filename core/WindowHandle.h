// The one form of a window handle the registry keys by.
#pragma once
#include <windows.h>

// The full handle the system passes to the window's procedure. A script may
// name a window by another value the system takes for it (its low word,
// alone or with the upper word all ones); that value is the handle itself
// when it is already full, or names no window.
HWND FullWindowHandle(HWND window);
