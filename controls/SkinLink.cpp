#include "controls/SkinLink.h"
#include "controls/ControlState.h"
#include "controls/RepaintBeneath.h"
#include "controls/WindowText.h"
#include "core/AccessibleObject.h"
#include "core/ColorText.h"
#include <oleacc.h>
#include "core/ControlRegistry.h"

const char* const SkinLink::TypeName = "Link";

// In the order of StateLook: normal, hover, pressed, disabled, focused.
static const DWORD g_linkColors[LookCount] = {0xFF367FBA, 0xFF57B4FF, 0xFF205783, 0xFFBDBDBD, 0xFF347FBA};

SkinLink::SkinLink() : extra(nullptr), clickFunction(0) {
    typeName = TypeName;
    for (int i = 0; i < LookCount; ++i) textColors[i] = g_linkColors[i];
}

SkinLink::~SkinLink() {}

bool SkinLink::Attach(HWND window, ExtraParameters* extra_, int clickFunction_) {
    hwnd = window;
    extra = extra_;
    clickFunction = clickFunction_;
    return HookWndProc();
}

Gdiplus::ARGB LinkColor(unsigned s) { return g_linkColors[StateIndex(s)]; }

void SkinLink::SetColors(const PluginChar* const texts[4]) {
    DWORD colors[LookCount];
    for (int i = 0; i < 4; ++i) colors[i] = ColorOr(texts[i], g_linkColors[i]);
    // The built-in focused blue is the built-in normal one within a shade.
    DWORD normal;
    colors[LookFocused] = ParseColor(texts[LookNormal], &normal) ? normal : g_linkColors[LookFocused];
    SetTextColors(colors);
}

void SkinLink::PaintText(HDC dc) {
    TextLayout layout = {0, 0, Gdiplus::StringAlignmentNear, false, true, false, false, 0};
    DrawControlText(this, dc, 256, false, layout, TextColor());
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
    if (Released()) return 0;
    // As a stock control after a release: hot while the cursor stays on it.
    state &= ~StatePressed;
    if (IsCursorInside(hwnd)) Hover();
    else state &= ~StateHover;
    return Repaint();
}

bool SkinLink::TellAccessible(AccessibleFacts* facts) {
    facts->role = ROLE_SYSTEM_LINK;
    facts->state = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_LINKED;
    if (state & StatePressed) facts->state |= STATE_SYSTEM_PRESSED;
    NameFromText(hwnd, facts->name, 260, !(GetWindowLongW(hwnd, GWL_STYLE) & SS_NOPREFIX));
    facts->action = L"Jump";
    return true;
}

// The script may destroy the window (a page change).
void SkinLink::DoDefaultAction() {
    if (extra && extra->ExecuteCodeSegment && clickFunction) extra->ExecuteCodeSegment(clickFunction - 1, nullptr);
}

LRESULT SkinLink::StockLookProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
        SetCapture(hwnd);
        pressedHere = true;
        return Forward(message, wParam, lParam);
    case WM_LBUTTONUP:
        return ButtonUp(message, wParam, lParam);
    default:
        return Forward(message, wParam, lParam);
    }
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
        if (message == WM_SETTEXT) RaiseAccessibleEvent(window, EVENT_OBJECT_NAMECHANGE);
        return result;
    }
    default:
        return Forward(message, wParam, lParam);
    }
}
