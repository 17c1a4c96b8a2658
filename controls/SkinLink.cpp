#include <new>
#include "controls/SkinLink.h"
#include "controls/ControlState.h"
#include "controls/WindowText.h"
#include "core/ControlRegistry.h"
#include "plugin/Preamble.h"
#include "plugin/Stack.h"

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
    HWND window = hwnd;
    WCHAR text[256] = {0};
    GetWindowTextW(window, text, 256);
    // The text request runs whatever procedure the window has: it may be gone.
    if (!StillAttached(window)) return;
    RECT client;
    GetClientRect(window, &client);
    TextLayout layout = {(float)(client.right - client.left), (float)(client.bottom - client.top),
                         Gdiplus::StringAlignmentNear, false, true};
    DrawWindowText(dc, window, text, lstrlenW(text), layout, LinkColor(state));
}

LRESULT SkinLink::ButtonUp(UINT message, WPARAM wParam, LPARAM lParam) {
    // A click is a press on this link and a release at a point inside it.
    HWND window = hwnd;
    bool click = pressedHere && IsReleaseInside(window, lParam);
    pressedHere = false;
    if (click) {
        if (extra && extra->ExecuteCodeSegment && clickFunction) {
            extra->ExecuteCodeSegment(clickFunction - 1, nullptr);
            // The script may have destroyed the window (a page change), and
            // with it this object: then nothing of it may be touched.
            if (!StillAttached(window)) {
                ReleaseCapture();
                return 0;
            }
        }
        Forward(message, wParam, lParam);
        if (!StillAttached(window)) {
            ReleaseCapture();
            return 0;
        }
    }
    ReleaseCapture();
    return Repaint();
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

POMEREL_EXPORT Link(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    HWND window = (HWND)(INT_PTR)PopInt();
    if (!window || !IsWindow(window)) return;
    int function = PopInt();
    if (IsRegistered(window)) return;
    SkinLink* link = new (std::nothrow) SkinLink(1);
    if (!link) return;
    if (!link->Attach(window, extra, function)) delete link;  // not taken over: nobody else would free it
}
