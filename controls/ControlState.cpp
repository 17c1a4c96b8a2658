/*
 * Tests the live cursor or a message's point against a window, and ranks state bits.
 */
#include "controls/ControlState.h"

bool IsCursorInside(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(hwnd, &p);
    return p.x >= 0 && p.x <= r.right - r.left && p.y >= 0 && p.y <= r.bottom - r.top;
}

bool IsReleaseInside(HWND hwnd, LPARAM lParam) {
    RECT r;
    if (!GetClientRect(hwnd, &r)) return false;
    // Signed: 0xFFFF is -1, left of or above the client area.
    POINT p = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
    return PtInRect(&r, p);
}

StateLook StateIndex(unsigned s) {
    if (s & StateDisabled) return LookDisabled;
    if (s & StatePressed) return LookPressed;
    if (s & StateHover) return LookHover;
    if (s & StateFocused) return LookFocused;
    // StateNormal is never tested: 0 and 0x01 both end here.
    return LookNormal;
}
