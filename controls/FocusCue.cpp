#include "controls/FocusCue.h"

bool FocusCueShown(const SkinWindow* control) {
    HWND window = control->hwnd;
    if (GetFocus() != window) return false;
    LRESULT cues = SendMessageA(window, WM_QUERYUISTATE, 0, 0);
    return !control->Released() && !(cues & UISF_HIDEFOCUS);
}

void DrawFocusDots(HDC dc, const RECT& r, COLORREF color) {
    if (r.right - r.left < 2 || r.bottom - r.top < 2) return;
    // Every other pixel, starting at the corner, as DrawFocusRect lays them.
    for (int x = r.left; x < r.right; x += 2) {
        SetPixelV(dc, x, r.top, color);
        SetPixelV(dc, x, r.bottom - 1, color);
    }
    for (int y = r.top; y < r.bottom; y += 2) {
        SetPixelV(dc, r.left, y, color);
        SetPixelV(dc, r.right - 1, y, color);
    }
}
