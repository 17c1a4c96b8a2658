#include "controls/SkinTransparent.h"
#include <commctrl.h>
#include "controls/ControlState.h"
#include "controls/FocusCue.h"
#include "controls/ParentBeneath.h"
#include "controls/WindowText.h"

const char* const SkinTransparent::TypeName = "Transparent";

SkinTransparent::SkinTransparent()
    : color(0), kind(TransparentNone), hover(false), forwarding(0) {
    typeName = TypeName;
}

SkinTransparent::~SkinTransparent() {}

bool SkinTransparent::Attach(HWND window, COLORREF color_) {
    kind = TransparentKindOf(window);
    if (kind == TransparentNone) return false;
    hwnd = window;
    color = color_;
    if (!HookWndProc()) return false;
    // Over whatever the stock control showed.
    InvalidateRect(window, nullptr, FALSE);
    return true;
}

void SkinTransparent::SetColor(COLORREF color_) {
    color = color_;
    Repaint();
}

bool ChangesStockLook(UINT message) {
    switch (message) {
    case WM_SETTEXT:
    case WM_SETFONT:
    case WM_ENABLE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_UPDATEUISTATE:
    case WM_CHANGEUISTATE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CAPTURECHANGED:
    case BM_SETCHECK:
    case BM_SETSTATE:
    case BM_SETSTYLE:
    case BM_CLICK:
        return true;
    default:
        return false;
    }
}

void SkinTransparent::Repaint() {
    HDC dc = GetDC(hwnd);
    if (!dc) return;
    // Kept before painting: the window may be gone when Paint returns, and the context must go
    // back with the handle it came from.
    HWND window = hwnd;
    Paint(dc);
    ReleaseDC(window, dc);
}

LRESULT SkinTransparent::ForwardAndRepaint(UINT message, WPARAM wParam, LPARAM lParam) {
    // One paint when the outermost of them returns: a click sends itself
    // BM_SETSTATE and BM_SETCHECK on the way, and the parent's BN_CLICKED
    // handler may change the text.
    ++forwarding;
    // A BM_CLICK raises the count to 1, and the BM_SETCHECK sent inside it to 2. That one returns
    // with the count at 1 and paints nothing; the click then brings it to 0 and paints once.
    LRESULT result = Forward(message, wParam, lParam);
    --forwarding;
    if (!Released() && forwarding == 0) Repaint();
    return result;
}

LRESULT SkinTransparent::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = hwnd;
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        if (dc) Paint(dc);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        // Reported as erased: Paint replaces the area from its buffer, and an erase before that
        // would only flicker.
        return 1;
    case WM_PRINTCLIENT:
        Paint((HDC)wParam);
        return 0;
    case WM_MOUSEMOVE:
        // Only under the real cursor: Wine also sends a move to where its
        // cursor last was inside its windows, after the real one has left.
        if (!hover && IsCursorInside(window)) {
            // TME_LEAVE is used up by one WM_MOUSELEAVE, so each entry asks once. Until the leave
            // clears hover, further moves are forwarded without a repaint.
            hover = true;
            TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, window, 0};
            _TrackMouseEvent(&track);
            return ForwardAndRepaint(message, wParam, lParam);
        }
        return Forward(message, wParam, lParam);
    case WM_MOUSELEAVE:
        hover = false;
        return ForwardAndRepaint(message, wParam, lParam);
    default:
        if (ChangesStockLook(message)) return ForwardAndRepaint(message, wParam, lParam);
        return Forward(message, wParam, lParam);
    }
}

void SkinTransparent::Paint(HDC dc) {
    RECT client;
    GetClientRect(hwnd, &client);
    BeneathBuffer buffer(this, dc, beneath);
    if (!buffer.dc || Released()) return;
    if (kind == TransparentText) PaintText(buffer.dc, client);
    else PaintButton(buffer.dc, client);
    // The window's own device context is still valid when it is gone.
    if (!Released()) buffer.Show();
}

// Disabled, at half strength over what lies beneath.
static Gdiplus::ARGB TextColor(COLORREF color, bool disabled) {
    // A COLORREF is 0x00BBGGRR and an ARGB 0xAARRGGBB, so red and blue change places: 0x00336699,
    // disabled, becomes 0x80996633.
    Gdiplus::ARGB alpha = disabled ? 0x80000000u : 0xFF000000u;
    return alpha | (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
}

void SkinTransparent::PaintText(HDC dc, const RECT& client) {
    WCHAR text[1024] = {0};
    GetWindowTextW(hwnd, text, 1024);
    // The text request runs the window's procedure: it may be gone.
    if (Released()) return;
    LONG style = GetWindowLongA(hwnd, GWL_STYLE);
    TextLayout layout = {(float)client.right, (float)client.bottom, Gdiplus::StringAlignmentNear,
                         (style & SS_CENTERIMAGE) != 0, true, false, false, 0};
    LONG type = style & SS_TYPEMASK;
    if (type == SS_CENTER) layout.align = Gdiplus::StringAlignmentCenter;
    else if (type == SS_RIGHT) layout.align = Gdiplus::StringAlignmentFar;
    // In its colour enabled or not: a text does nothing either way, and the
    // host disables its branding text to etch it.
    DrawWindowText(dc, hwnd, text, -1, layout, TextColor(color, false));
}

SIZE SkinTransparent::MarkSize(HDC dc) {
    // 13 pixels at 96 dpi, scaled and rounded to the nearest: 144 dpi gives 19.5, hence 20.
    int side = MulDiv(13, GetDeviceCaps(dc, LOGPIXELSY), 96);
    SIZE size = {side, side};
    return size;
}

void SkinTransparent::PaintMark(HDC dc, const RECT& box, LRESULT buttonState) {
    LONG style = GetWindowLongA(hwnd, GWL_STYLE);
    UINT look = kind == TransparentRadio ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
    if (buttonState & BST_INDETERMINATE) look = DFCS_BUTTON3STATE | DFCS_CHECKED;
    else if (buttonState & BST_CHECKED) look |= DFCS_CHECKED;
    if (buttonState & BST_PUSHED) look |= DFCS_PUSHED;
    if (style & WS_DISABLED) look |= DFCS_INACTIVE;
    RECT r = box;
    DrawFrameControl(dc, &r, DFC_BUTTON, look);
}

void SkinTransparent::PaintButton(HDC dc, const RECT& client) {
    LRESULT buttonState = SendMessageA(hwnd, BM_GETSTATE, 0, 0);
    if (Released()) return;
    WCHAR text[1024] = {0};
    GetWindowTextW(hwnd, text, 1024);
    if (Released()) return;
    LONG style = GetWindowLongA(hwnd, GWL_STYLE);
    int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    CheckLayout layout = LayOutCheck(client, MarkSize(dc), MulDiv(4, dpi, 96), style);
    PaintMark(dc, layout.box, buttonState);
    if (Released()) return;

    int width = layout.text.right - layout.text.left;
    // One line unless the style asks for more, as on the stock box.
    bool oneLine = !(style & BS_MULTILINE);
    TextLayout lines = {(float)width, (float)client.bottom, Gdiplus::StringAlignmentNear, true, false, false, oneLine,
                        0};
    LONG horizontal = style & BS_CENTER;
    if (horizontal == BS_CENTER) lines.align = Gdiplus::StringAlignmentCenter;
    else if (horizontal == BS_RIGHT) lines.align = Gdiplus::StringAlignmentFar;
    POINT old;
    SetViewportOrgEx(dc, layout.text.left, 0, &old);
    DrawWindowText(dc, hwnd, text, -1, lines, TextColor(color, (style & WS_DISABLED) != 0));
    SetViewportOrgEx(dc, old.x, old.y, nullptr);
    if (Released() || !text[0] || !FocusCueShown(this)) return;

    // Around the caption's ink, as the stock control draws it.
    HFONT font = (HFONT)SendMessageA(hwnd, WM_GETFONT, 0, 0);
    if (Released()) return;
    HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
    RECT ink = {0, 0, width, client.bottom};
    DrawTextW(dc, text, -1, &ink, DT_CALCRECT | DT_SINGLELINE);
    if (oldFont) SelectObject(dc, oldFont);
    int inkWidth = ink.right - ink.left, inkHeight = ink.bottom - ink.top;
    int left = layout.text.left;
    if (lines.align == Gdiplus::StringAlignmentCenter) left += (width - inkWidth) / 2;
    else if (lines.align == Gdiplus::StringAlignmentFar) left += width - inkWidth;
    int top = (client.bottom - inkHeight) / 2;
    RECT focus = {left - 1, top - 1, left + inkWidth + 2, top + inkHeight + 1};
    IntersectRect(&focus, &focus, &client);
    DrawFocusRect(dc, &focus);
}
