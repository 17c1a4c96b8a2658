#include "controls/FocusCue.h"

bool FocusCueShown(const SkinWindow* control) {
    HWND window = control->hwnd;
    if (GetFocus() != window) return false;
    LRESULT cues = SendMessageA(window, WM_QUERYUISTATE, 0, 0);
    return !control->Released() && !(cues & UISF_HIDEFOCUS);
}

void DrawFocusDots(HWND window, HDC dc, COLORREF color) {
    RECT r;
    GetClientRect(window, &r);
    // Every other pixel from the corner, as DrawFocusRect lays them: each
    // step a dot on two opposite sides.
    for (int i = 0; i < r.right + r.bottom; i += 2) {
        bool across = i < r.right;
        int x = across ? i : 0, y = across ? 0 : i - r.right;
        SetPixelV(dc, x, y, color);
        SetPixelV(dc, across ? x : r.right - 1, across ? r.bottom - 1 : y, color);
    }
}
