#include "controls/SkinLink.h"
#include "controls/ControlState.h"
#include "controls/RepaintBeneath.h"
#include "controls/WindowText.h"
#include "core/ControlRegistry.h"

SkinLink::SkinLink(int autoDelete_) : StateSkin(autoDelete_), extra(nullptr), clickFunction(0) {
    typeName = "Link";
}

SkinLink::~SkinLink() {}

bool SkinLink::Attach(HWND window, ExtraParameters* extra_, int clickFunction_) {
    hwnd = window;
    extra = extra_;
    clickFunction = clickFunction_;
    return HookWndProc();
}

Gdiplus::ARGB LinkColor(unsigned s) {
    if (s & StateDisabled) return 0xFFBDBDBD;
    if (s & StatePressed) return 0xFF205783;
    if (s & StateHover) return 0xFF57B4FF;
    if (s & StateFocused) return 0xFF347FBA;
    return 0xFF367FBA;
}

void SkinLink::PaintText(HDC dc) {
    TextLayout layout = {0, 0, Gdiplus::StringAlignmentNear, false, true};
    DrawControlText(this, dc, 256, false, layout, LinkColor(state));
}

LRESULT SkinLink::ButtonUp(UINT message, WPARAM wParam, LPARAM lParam) {
    // A click is a press on this link and a release at a point inside it.
    bool click = pressedHere && IsReleaseInside(hwnd, lParam);
    pressedHere = false;
    if (click) {
        // The script, and the release the static gets after it, may destroy
        // the window (a page change).
        if (extra && extra->ExecuteCodeSegment && clickFunction) extra->ExecuteCodeSegment(clickFunction - 1, nullptr);
        Forward(message, wParam, lParam);
    }
    // Sends WM_CAPTURECHANGED at once.
    ReleaseCapture();
    return Released() ? 0 : Repaint();
}

LRESULT SkinLink::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result;
    if (HandleShared(message, wParam, lParam, &result)) return result;
    switch (message) {
    case WM_SETFOCUS:
        state |= StateFocused;
        return Repaint();
    case WM_LBUTTONUP:
        return ButtonUp(message, wParam, lParam);
    case WM_SETTEXT:
    case WM_UPDATEUISTATE: {
        // The system static paints its own look for these at once; the
        // page beneath and then the link paint over it.
        HWND window = hwnd;
        result = Forward(message, wParam, lParam);
        RepaintBeneath(window);
        return result;
    }
    default:
        return Forward(message, wParam, lParam);
    }
}
