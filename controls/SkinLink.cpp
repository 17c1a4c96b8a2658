#include "controls/SkinLink.h"
#include "controls/ControlState.h"
#include "controls/FocusCue.h"
#include "controls/RepaintBeneath.h"
#include "controls/WindowText.h"
#include "core/AccessibleObject.h"
#include "core/ColorText.h"
#include <oleacc.h>
#include "core/ControlRegistry.h"

const char* const SkinLink::TypeName = "Link";

// In the order of StateLook: normal, hover, pressed, disabled, focused.
static const DWORD g_linkColors[LookCount] = {0xFF367FBA, 0xFF57B4FF, 0xFF205783, 0xFFBDBDBD, 0xFF347FBA};

SkinLink::SkinLink() : extra(nullptr), clickFunction(0), spaceHeld(false) {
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
    LONG style = GetWindowLongA(window, GWL_STYLE);
    if (!(style & WS_TABSTOP)) SetWindowLongA(window, GWL_STYLE, style | WS_TABSTOP);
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
    RECT box = TextBox(dc);
    if (Released()) return;
    // A link drawn without text ("none") still shows where the focus is.
    if (!(color >> 24)) color = g_linkColors[LookNormal];
    DrawFocusDots(dc, box, RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF));
}

RECT SkinLink::TextBox(HDC dc) {
    RECT client = {0, 0, 0, 0};
    GetClientRect(hwnd, &client);
    WCHAR text[256] = {0};
    GetWindowTextW(hwnd, text, 256);
    if (Released() || !text[0]) return client;
    HFONT font = (HFONT)SendMessageA(hwnd, WM_GETFONT, 0, 0);
    if (Released()) return client;
    UINT flags = DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL;
    if (GetWindowLongA(hwnd, GWL_STYLE) & SS_NOPREFIX) flags |= DT_NOPREFIX;
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    RECT ink = {0, 0, client.right, client.bottom};
    DrawTextW(dc, text, -1, &ink, flags);
    if (old) SelectObject(dc, old);
    // Round the lines with a pixel to spare, as a stock check box's cue;
    // GDI+ sets its text a little right of GDI's.
    RECT box = {0, 0, ink.right + 3, ink.bottom + 1};
    IntersectRect(&box, &box, &client);
    return box;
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
    if (message == WM_KEYDOWN) {
        // A held key repeats: one press.
        if (spaceHeld) return 0;
        spaceHeld = true;
        state |= StatePressed;
        return Repaint();
    }
    // A release whose press went to another control clicks nothing.
    if (!spaceHeld) return 0;
    spaceHeld = false;
    Run();
    if (Released()) return 0;
    state &= ~StatePressed;
    return Repaint();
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

// What the link does in either look: a push button's press, focus and keys.
// The stock look also gets the focus cue drawn over the static's own paint.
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
        if (key && key->message == WM_KEYDOWN && key->wParam == VK_RETURN) code |= DLGC_WANTMESSAGE;
        return code;
    }
    case WM_KEYDOWN:
    case WM_KEYUP:
        return Key(message, wParam, lParam);
    case WM_PAINT: {
        LRESULT result = Forward(message, wParam, lParam);
        if (Released() || !FocusCueShown(this)) return result;
        HDC dc = GetDC(window);
        if (!dc) return result;
        RECT box = TextBox(dc);
        if (!Released()) DrawFocusDots(dc, box, GetSysColor(COLOR_WINDOWTEXT));
        ReleaseDC(window, dc);
        return result;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_UPDATEUISTATE: {
        if (message == WM_KILLFOCUS) spaceHeld = false;
        LRESULT result = Forward(message, wParam, lParam);
        if (!Released()) InvalidateRect(window, nullptr, TRUE);
        return result;
    }
    default:
        return Forward(message, wParam, lParam);
    }
}

LRESULT SkinLink::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KILLFOCUS) {
        // The cue goes: what lies beneath, then the link without it.
        HWND window = hwnd;
        Forward(message, wParam, lParam);
        if (Released()) return 0;
        state &= ~StateFocused;
        if (spaceHeld) state &= ~StatePressed;
        spaceHeld = false;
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
        if (message == WM_SETTEXT) RaiseAccessibleEvent(window, EVENT_OBJECT_NAMECHANGE);
        return result;
    }
    default:
        // Keys and the dialog code: as in the stock look.
        return StockLookProc(message, wParam, lParam);
    }
}
