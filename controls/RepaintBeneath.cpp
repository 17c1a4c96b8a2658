/*
 * Redraws at once the part of the parent that a control covers, child windows included, so the
 * control follows its background.
 */
#include "controls/RepaintBeneath.h"

void RepaintBeneath(HWND window) {
    HWND parent = GetParent(window);
    RECT r;
    if (!parent || !GetWindowRect(window, &r)) return;
    MapWindowPoints(nullptr, parent, (POINT*)&r, 2);
    RedrawWindow(parent, &r, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}
