#include "controls/SkinLink.h"
#include "controls/ControlState.h"
#include "controls/FocusCue.h"
#include "controls/RepaintBeneath.h"
#include "controls/WindowText.h"
#include "core/ColorText.h"
#include "core/ControlRegistry.h"

const char* const SkinLink::TypeName = "Link";

// In the order of StateLook: normal, hover, pressed, disabled, focused.
static const DWORD g_linkColors[LookCount] = {0xFF367FBA, 0xFF57B4FF, 0xFF205783, 0xFFBDBDBD, 0xFF347FBA};

SkinLink::SkinLink(int autoDelete_)
    : StateSkin(autoDelete_), extra(nullptr), clickFunction(0), spaceHeld(false) {
    typeName = TypeName;
    for (int i = 0; i < LookCount; ++i) textColors[i] = g_linkColors[i];
}

SkinLink::~SkinLink() {}

bool SkinLink::Attach(HWND window, ExtraParameters* extra_, int clickFunction_) {
    hwnd = window;
    extra = extra_;
    clickFunction = clickFunction_;
    if (!HookWndProc()) return false;
    // Reached by Tab like any control that acts; the one thing the link
    // adds to the static.
    SetWindowLongA(window, GWL_STYLE, GetWindowLongA(window, GWL_STYLE) | WS_TABSTOP);
    return true;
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
    // The focused colour is a focus cue too: by the same rule.
    bool cue = (state & StateFocused) && FocusCueShown(this);
    if (Released()) return;
    Gdiplus::ARGB color = textColors[StateIndex(cue ? state : state & ~StateFocused)];
    DrawControlText(this, dc, 256, false, layout, color);
    if (!cue || Released()) return;
    DrawFocusDots(hwnd, dc, ToColorRef(color));
}

void SkinLink::Run() {
    if (extra && extra->ExecuteCodeSegment && clickFunction) extra->ExecuteCodeSegment(clickFunction - 1, nullptr);
}

LRESULT SkinLink::Key(UINT message, WPARAM wParam, LPARAM lParam) {
    // The dialog manager lets Enter through to the link (WM_GETDLGCODE); it
    // clicks at every press, repeats too, as for a focused push button.
    if (message == WM_KEYDOWN && wParam == VK_RETURN) {
        Run();
        return 0;
    }
    if (wParam != VK_SPACE) return Forward(message, wParam, lParam);
    // Space runs it when it comes up, after going down here (a release whose
    // press went to another control clicks nothing).
    bool up = message == WM_KEYUP && spaceHeld;
    spaceHeld = message == WM_KEYDOWN;
    if (up) Run();
    return 0;
}

LRESULT SkinLink::ButtonUp(UINT message, WPARAM wParam, LPARAM lParam) {
    // A click is a press on this link and a release at a point inside it.
    bool click = pressedHere && IsReleaseInside(hwnd, lParam);
    pressedHere = false;
    if (click) {
        // The script, and the release the static gets after it, may destroy
        // the window (a page change).
        Run();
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

// What the link does in either look: a push button's press, focus and keys.
LRESULT SkinLink::StockLookProc(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = hwnd;
    switch (message) {
    case WM_LBUTTONDOWN:
        // As a push button: the focus comes with the press, wherever the
        // release lands.
        SetFocus(window);
        if (Released()) return 0;
        SetCapture(window);
        pressedHere = true;
        return Forward(message, wParam, lParam);
    case WM_LBUTTONUP:
        return ButtonUp(message, wParam, lParam);
    case WM_GETDLGCODE: {
        LRESULT code = Forward(message, wParam, lParam);
        const MSG* key = (const MSG*)lParam;
        // Enter belongs to the focused link, as to a focused push button,
        // rather than to the dialog's default button.
        // (The key comes in wParam too.)
        if (wParam == VK_RETURN && key && key->message == WM_KEYDOWN) code |= DLGC_WANTMESSAGE;
        return code;
    }
    case WM_KEYDOWN:
    case WM_KEYUP:
        return Key(message, wParam, lParam);
    case WM_KILLFOCUS:
        spaceHeld = false;
        return Forward(message, wParam, lParam);
    default:
        return Forward(message, wParam, lParam);
    }
}

LRESULT SkinLink::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KILLFOCUS) {
        // The cue goes: what lies beneath, then the link without it.
        HWND window = hwnd;
        StockLookProc(message, wParam, lParam);
        if (Released()) return 0;
        state &= ~StateFocused;
        RepaintBeneath(window);
        return 0;
    }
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
        // Keys and the dialog code: as in the stock look.
        return StockLookProc(message, wParam, lParam);
    }
}
