// A control over a painted parent, repainted whole after a change of text.
#pragma once
#include <windows.h>

// The parent repaints the control's rectangle (the skinned page or window
// beneath it), then the control paints itself over that.
void RepaintBeneath(HWND window);
