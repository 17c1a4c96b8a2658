#include "core/WindowHandle.h"

HWND FullWindowHandle(HWND window) {
    UINT_PTR upper = (UINT_PTR)window >> 16;
    if (upper != 0 && upper != 0xFFFF) return window;
    // Its siblings are listed by their full handles, and no two share a low word.
    WORD low = LOWORD((UINT_PTR)window);
    for (HWND sibling = GetWindow(window, GW_HWNDFIRST); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT))
        if (LOWORD((UINT_PTR)sibling) == low) return sibling;
    return window;
}
