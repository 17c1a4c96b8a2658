// The keyboard focus as the stock controls show it: the system's rule for
// when, and the dotted rectangle.
#pragma once
#include "core/SkinWindow.h"

// The control has the keyboard focus and its window shows focus cues: a
// window used by the mouse alone hides them until a key is used
// (UISF_HIDEFOCUS, which WM_UPDATEUISTATE changes). The state request runs
// the window's procedure: ask control->Released() afterwards.
bool FocusCueShown(const SkinWindow* control);

// The dots of DrawFocusRect in one colour instead of inverted pixels, so a
// control that paints over its own last paint draws the same cue again
// rather than taking it away.
void DrawFocusDots(HDC dc, const RECT& r, COLORREF color);
