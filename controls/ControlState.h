// The state word of the image button and the hyperlink.
#pragma once
#include <windows.h>

enum ControlState : unsigned {
    StateNormal = 0x01,
    StateHover = 0x02,
    StatePressed = 0x04,
    StateDisabled = 0x08,
    StateFocused = 0x10,
};

// The look a state word shows, by the first bit set in the order disabled,
// pressed, hover, focused: the sprite's frame and the text colour's place.
enum StateLook { LookNormal, LookHover, LookPressed, LookDisabled, LookFocused, LookCount };
StateLook StateIndex(unsigned state);

// The cursor is inside the window, edges included: the column right of the
// window and the row below it count as inside.
bool IsCursorInside(HWND hwnd);

// The point a mouse message carries (client coordinates, signed) lies in the
// client area: how the system button judges a release, whatever the real
// cursor does (BM_CLICK sends its press and release at 0, 0).
bool IsReleaseInside(HWND hwnd, LPARAM lParam);
