#include "controls/StateSkin.h"
#include <commctrl.h>
#include "controls/ControlState.h"
#include "controls/RepaintBeneath.h"
#include "core/ControlRegistry.h"

StateSkin::StateSkin() : state(StateNormal), pressedHere(false) {
    for (DWORD& color : textColors) color = 0xFFFFFFFF;
}

void StateSkin::SetTextColors(const DWORD colors[LookCount]) {
    for (int i = 0; i < LookCount; ++i) textColors[i] = colors[i];
    // Texts are drawn over what lies beneath: that first, then the new colour.
    // The repaint may run other code; nothing of this object is read after it.
    if (GetParent(hwnd)) RepaintBeneath(hwnd);
    else InvalidateRect(hwnd, nullptr, FALSE);
}

void StateSkin::Hover() {
    state |= StateHover;
    TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, hwnd, 0};
    _TrackMouseEvent(&track);
}

void StateSkin::LookChanged() {
    if (SteppedAside()) return;
    pressedHere = false;
    state = StateNormal;
    if (!IsWindowEnabled(hwnd)) state |= StateDisabled;
    if (GetFocus() == hwnd) state |= StateFocused;
}

LRESULT StateSkin::Repaint() {
    if (SteppedAside()) return 0;
    HDC dc = GetDC(hwnd);
    if (dc) {
        Paint(dc);
        ReleaseDC(hwnd, dc);
    }
    return 0;
}

bool StateSkin::HandleShared(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    HWND window = hwnd;
    *result = 0;
    switch (message) {
    case WM_KILLFOCUS:
        Forward(message, wParam, lParam);
        if (Released()) return true;
        state &= ~StateFocused;
        break;
    case WM_ENABLE:
        if (wParam) state &= ~StateDisabled;
        else state |= StateDisabled;
        break;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        if (dc) Paint(dc);
        EndPaint(window, &ps);
        return true;
    }
    case WM_ERASEBKGND:
        *result = 1;
        return true;
    case WM_MOUSEMOVE:
        if (wParam & MK_LBUTTON) {
            // Held: pressed follows the cursor being inside.
            if (IsCursorInside(window)) state |= StatePressed;
            else state &= ~StatePressed;
        } else {
            Hover();
        }
        break;
    case WM_LBUTTONDOWN:
        SetCapture(window);
        SetFocus(window);
        if (Released()) return true;
        state |= StatePressed;
        pressedHere = true;
        // A static with SS_NOTIFY sends STN_CLICKED in here, and a click
        // handler may change the page.
        Forward(message, wParam, lParam);
        if (Released()) return true;
        break;
    case WM_MOUSELEAVE:
        state &= ~(StateHover | StatePressed);
        break;
    default:
        return false;
    }
    Repaint();
    return true;
}
