/*
 * Changes bits in a state word the caller owns; painting and forwarding stay with the caller.
 */
#include "controls/StateTracking.h"
#include <commctrl.h>
#include "controls/ControlState.h"

void TrackMouseMove(HWND hwnd, unsigned* state, WPARAM wParam) {
    if (wParam & MK_LBUTTON) {
        if (IsCursorInside(hwnd)) *state |= StatePressed;
        else *state &= ~StatePressed;
        return;
    }
    *state |= StateHover;
    // A request ends with the WM_MOUSELEAVE it brings, so every move without the button renews it.
    TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, hwnd, 0};
    _TrackMouseEvent(&track);
}

void TrackEnable(unsigned* state, WPARAM wParam) {
    if (wParam) *state &= ~StateDisabled;
    else *state |= StateDisabled;
}
