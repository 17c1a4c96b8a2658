// The state-word changes that the image button and the link make alike.
#pragma once
#include <windows.h>

// WM_MOUSEMOVE: with the left button down, pressed follows the cursor being
// inside; without it, hover, and a leave notification is asked for again.
void TrackMouseMove(HWND hwnd, unsigned* state, WPARAM wParam);
// WM_ENABLE: wParam 0 sets disabled, anything else clears it.
void TrackEnable(unsigned* state, WPARAM wParam);
