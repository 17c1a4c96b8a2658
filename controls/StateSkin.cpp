#include "controls/StateSkin.h"
#include <commctrl.h>
#include "controls/ControlState.h"
#include "core/ControlRegistry.h"

StateSkin::StateSkin(int autoDelete_) : SkinWindow(autoDelete_), state(StateNormal) {}

LRESULT StateSkin::Repaint() {
    HDC dc = GetDC(hwnd);
    if (dc) {
        Paint(dc);
        ReleaseDC(hwnd, dc);
    }
    return 0;
}

bool StateSkin::HandleShared(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (message) {
    case WM_KILLFOCUS:
        Forward(message, wParam, lParam);
        state &= ~StateFocused;
        break;
    case WM_ENABLE:
        if (wParam) state &= ~StateDisabled;
        else state |= StateDisabled;
        break;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        if (dc) Paint(dc);
        EndPaint(hwnd, &ps);
        *result = 0;
        return true;
    }
    case WM_ERASEBKGND:
        *result = 1;
        return true;
    case WM_MOUSEMOVE:
        if (wParam & MK_LBUTTON) {
            // Held: pressed follows the cursor being inside.
            if (IsCursorInside(hwnd)) state |= StatePressed;
            else state &= ~StatePressed;
        } else {
            state |= StateHover;
            TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, hwnd, 0};
            _TrackMouseEvent(&track);
        }
        break;
    case WM_LBUTTONDOWN:
        SetCapture(hwnd);
        SetFocus(hwnd);
        state |= StatePressed;
        Forward(message, wParam, lParam);
        break;
    case WM_MOUSELEAVE:
        state &= ~(StateHover | StatePressed);
        break;
    default:
        return false;
    }
    *result = Repaint();
    return true;
}
