#include "controls/WindowText.h"
#include "controls/StaticLines.h"
#include "controls/WindowFont.h"

using namespace Gdiplus::DllExports;

// The font itself when its line spacing fits `height`; else one as much
// smaller as it takes, and the font given is deleted. The spacing is the
// font's own metric: no text is laid out.
static Gdiplus::GpFont* FitFontToHeight(Gdiplus::GpGraphics* graphics, Gdiplus::GpFont* font, float height) {
    for (int tries = 0; font && tries < 4 && height >= 1; ++tries) {
        Gdiplus::REAL spacing = 0, size = 0;
        if (GdipGetFontHeight(font, graphics, &spacing) != Gdiplus::Ok || spacing <= height) break;
        Gdiplus::Unit unit = Gdiplus::UnitPixel;
        INT style = 0;
        Gdiplus::GpFontFamily* family = nullptr;
        GdipGetFontSize(font, &size);
        GdipGetFontUnit(font, &unit);
        GdipGetFontStyle(font, &style);
        GdipGetFamily(font, &family);
        Gdiplus::GpFont* smaller = nullptr;
        if (family) GdipCreateFont(family, size * height / spacing * 0.98f, style, unit, &smaller);
        if (family) GdipDeleteFontFamily(family);
        if (!smaller) break;
        GdipDeleteFont(font);
        font = smaller;
    }
    return font;
}

void DrawWindowText(HDC dc, HWND hwnd, const WCHAR* text, int length, const TextLayout& layout,
                    Gdiplus::ARGB color) {
    // Nothing to draw in a colour without alpha ("none").
    if (!(color >> 24)) return;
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
    if (layout.clipLine) GdipSetStringFormatFlags(format, Gdiplus::StringFormatFlagsNoWrap);
    Gdiplus::GpSolidFill* brush = nullptr;
    GdipCreateSolidFill(color, &brush);
    if (layout.fitHeight > 0 && graphics) font = FitFontToHeight(graphics, font, layout.fitHeight);
    if (graphics && font && format && length) {
        if (layout.oneLine) {
            // As a stock push button keeps it, rather than wrapped and
            // pushed out of the top when it is wider than the button.
            int n = FitOneLine(graphics, font, format, text, length, layout.width, lines);
            GdipDrawString(graphics, lines, n, font, &rect, format, (Gdiplus::GpBrush*)brush);
        } else if (!layout.staticText) {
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
    // A height in the layout keeps the lines above a text beneath.
    float height = (float)(r.bottom - r.top);
    if (!(layout.height > 0 && layout.height < height)) layout.height = height;
    DrawWindowText(dc, window, text, -1, layout, color);
}
