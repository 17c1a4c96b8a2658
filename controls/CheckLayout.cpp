#include "controls/CheckLayout.h"

CheckLayout LayOutCheck(const RECT& client, SIZE boxSize, int gap, LONG style) {
    CheckLayout layout;
    int height = client.bottom - client.top;
    int x = style & BS_LEFTTEXT ? client.right - boxSize.cx : client.left;
    int y = client.top + (height - boxSize.cy) / 2;
    // BS_VCENTER is BS_TOP and BS_BOTTOM together, so it serves as the mask; both bits or neither
    // leave y centred.
    LONG vertical = style & BS_VCENTER;
    if (vertical == BS_TOP) y = client.top;
    else if (vertical == BS_BOTTOM) y = client.bottom - boxSize.cy;
    SetRect(&layout.box, x, y, x + boxSize.cx, y + boxSize.cy);
    layout.text = client;
    if (style & BS_LEFTTEXT) layout.text.right = client.right - boxSize.cx - gap;
    else layout.text.left = client.left + boxSize.cx + gap;
    // With width 10, box 13 and gap 4, left 17 passes right 10, so right becomes 17: an empty
    // rectangle, not an inverted one.
    if (layout.text.right < layout.text.left) layout.text.right = layout.text.left;
    return layout;
}

bool IsThreeState(LONG style) {
    LONG type = style & BS_TYPEMASK;
    return type == BS_3STATE || type == BS_AUTO3STATE;
}

TransparentKind TransparentKindOf(HWND window) {
    char cls[16] = {0};
    GetClassNameA(window, cls, sizeof(cls));
    LONG style = GetWindowLongA(window, GWL_STYLE);
    if (lstrcmpiA(cls, "Static") == 0) {
        switch (style & SS_TYPEMASK) {
        case SS_LEFT:
        case SS_CENTER:
        case SS_RIGHT:
        case SS_LEFTNOWORDWRAP:
        case SS_SIMPLE:
            return TransparentText;
        default:
            return TransparentNone;
        }
    }
    if (lstrcmpiA(cls, "Button") != 0 || style & (BS_PUSHLIKE | BS_BITMAP | BS_ICON)) return TransparentNone;
    switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
        return TransparentCheck;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return TransparentRadio;
    default:
        return TransparentNone;
    }
}
