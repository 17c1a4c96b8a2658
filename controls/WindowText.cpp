#include "controls/WindowText.h"
#include "controls/StaticLines.h"
#include "controls/WindowFont.h"

using namespace Gdiplus::DllExports;

void DrawWindowText(HDC dc, HWND hwnd, const WCHAR* text, int length, const TextLayout& layout,
                    Gdiplus::ARGB color) {
    WCHAR lines[1024 + 40];
    if (length < 0) length = lstrlenW(text);
    if (length > 1024) length = 1024;
    Gdiplus::HotkeyPrefix prefix = Gdiplus::HotkeyPrefixNone;
    if (!layout.staticText || !(GetWindowLongA(hwnd, GWL_STYLE) & SS_NOPREFIX))
        prefix = SendMessageA(hwnd, WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL ? Gdiplus::HotkeyPrefixHide
                                                                            : Gdiplus::HotkeyPrefixShow;
    Gdiplus::GpFont* font = CreateWindowFont(dc, hwnd);
    Gdiplus::GpGraphics* graphics = nullptr;
    GdipCreateFromHDC(dc, &graphics);
    Gdiplus::RectF rect(0, 0, layout.width, layout.height);
    Gdiplus::GpStringFormat* format = nullptr;
    // A static's lines are laid out here, each short enough not to wrap.
    // (Wine's GDI+ draws only the first line of a text without wrapping.)
    GdipCreateStringFormat(0, LANG_NEUTRAL, &format);
    GdipSetStringFormatAlign(format, layout.align);
    GdipSetStringFormatHotkeyPrefix(format, prefix);
    if (layout.centreLines) GdipSetStringFormatLineAlign(format, Gdiplus::StringAlignmentCenter);
    Gdiplus::GpSolidFill* brush = nullptr;
    GdipCreateSolidFill(color, &brush);
    if (graphics && font && format && length) {
        if (!layout.staticText) {
            GdipDrawString(graphics, text, length, font, &rect, format, (Gdiplus::GpBrush*)brush);
        } else {
            // Line by line: Wine's GDI+ counts a line feed's width when it
            // wraps, and would break lines that fit.
            float lineHeight;
            int n = FitStaticText(graphics, font, format, text, length, layout.width, layout.height, lines,
                                  &lineHeight);
            for (int at = 0; at < n; ++at) {
                int end = at;
                while (end < n && lines[end] != '\n') ++end;
                GdipDrawString(graphics, lines + at, end - at, font, &rect, format, (Gdiplus::GpBrush*)brush);
                rect.Y += lineHeight;
                at = end;
            }
        }
    }
    if (brush) GdipDeleteBrush((Gdiplus::GpBrush*)brush);
    if (format) GdipDeleteStringFormat(format);
    if (font) GdipDeleteFont(font);
    if (graphics) GdipDeleteGraphics(graphics);
}

void DrawControlText(const SkinWindow* control, HDC dc, int room, bool windowSize, TextLayout layout,
                     Gdiplus::ARGB color) {
    HWND window = control->hwnd;
    WCHAR text[1024] = {0};
    GetWindowTextW(window, text, room);
    // The text request runs whatever procedure the window has: it may be gone.
    if (control->Released()) return;
    RECT r;
    if (windowSize) GetWindowRect(window, &r);
    else GetClientRect(window, &r);
    layout.width = (float)(r.right - r.left);
    layout.height = (float)(r.bottom - r.top);
    DrawWindowText(dc, window, text, -1, layout, color);
}
