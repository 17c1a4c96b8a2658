#include "core/WindowHandle.h"

HWND FullWindowHandle(HWND window) {
    UINT_PTR upper = (UINT_PTR)window >> 16;
    if (upper != 0 && upper != 0xFFFF) return window;
    // The system names the window's neighbours by their full handles, and
    // theirs is this one: the one step back and forth from the value. Its
    // low word alone is not enough: Wine takes the odd value beside a
    // window's even low word for that window too.
    if (HWND next = GetWindow(window, GW_HWNDNEXT)) {
        if (HWND self = GetWindow(next, GW_HWNDPREV)) return self;
    } else if (HWND previous = GetWindow(window, GW_HWNDPREV)) {
        if (HWND self = GetWindow(previous, GW_HWNDNEXT)) return self;
    } else if (HWND only = GetWindow(window, GW_HWNDFIRST)) {
        return only;
    }
    return window;
}
