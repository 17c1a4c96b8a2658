// Captions drawn as the system draws them: a single "&" is hidden and marks
// the next character, underlined while the window shows keyboard cues; "&&"
// draws one "&"; a static with SS_NOPREFIX shows every "&". Each case is
// compared, pixel for pixel, with bare GDI+ drawing the visible text.
#include <gtest/gtest.h>
#include "controls/ControlState.h"
#include "controls/SkinButton.h"
#include "controls/SkinLink.h"
#include "core/ControlRegistry.h"
#include "support/Dib.h"
#include "support/PaintSetup.h"

using namespace Gdiplus::DllExports;

namespace {

const COLORREF kBack = RGB(255, 255, 255);
const int kW = 160, kH = 24;

// `text` as plain GDI+ draws it, no prefix processing, in the link's layout
// (left, top, one line) or the button's (centred both ways).
void Reference(const Dib& dib, HFONT font, const wchar_t* text, bool centred, Gdiplus::ARGB color) {
    Gdiplus::GpGraphics* g = nullptr;
    GdipCreateFromHDC(dib.dc, &g);
    LOGFONTA description;
    GetObjectA(font, sizeof(description), &description);
    Gdiplus::GpFont* gpFont = nullptr;
    GdipCreateFontFromLogfontA(dib.dc, &description, &gpFont);
    Gdiplus::GpStringFormat* format = nullptr;
    GdipCreateStringFormat(0, LANG_NEUTRAL, &format);
    if (centred) {
        GdipSetStringFormatAlign(format, Gdiplus::StringAlignmentCenter);
        GdipSetStringFormatLineAlign(format, Gdiplus::StringAlignmentCenter);
    }
    Gdiplus::GpSolidFill* brush = nullptr;
    GdipCreateSolidFill(color, &brush);
    Gdiplus::RectF rect(0, 0, (float)dib.width, (float)dib.height);
    GdipDrawString(g, text, -1, gpFont, &rect, format, (Gdiplus::GpBrush*)brush);
    GdipDeleteBrush((Gdiplus::GpBrush*)brush);
    GdipDeleteStringFormat(format);
    GdipDeleteFont(gpFont);
    GdipDeleteGraphics(g);
}

int Differences(const Dib& a, const Dib& b, RECT* box = nullptr) {
    int n = 0;
    if (box) SetRect(box, a.width, a.height, -1, -1);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) {
                ++n;
                if (box) {
                    box->left = std::min<LONG>(box->left, x), box->right = std::max<LONG>(box->right, x);
                    box->top = std::min<LONG>(box->top, y), box->bottom = std::max<LONG>(box->bottom, y);
                }
            }
    return n;
}

// Wine keeps no UI state (WM_QUERYUISTATE answers 0: cues shown), so the
// window answers as a Windows window does after a mouse-opened dialog.
LRESULT g_uiState = 0;
WNDPROC g_staticProc = nullptr;
LRESULT CALLBACK UiStateProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_QUERYUISTATE) return g_uiState;
    return CallWindowProcA(g_staticProc, hwnd, message, wParam, lParam);
}
void SetCues(HWND window, bool shown) {
    WNDPROC old = (WNDPROC)SetWindowLongA(window, GWL_WNDPROC, (LONG)UiStateProc);
    if (old != UiStateProc) g_staticProc = old;
    g_uiState = shown ? 0 : UISF_HIDEACCEL;
}

// The object is the window's, as when attached, for as long as it lives.
struct Owned {
    HWND window;
    Owned(HWND w, SkinWindow* object) : window(w) { RegisterSkinWindow(w, object); }
    ~Owned() { UnregisterSkinWindow(window); }
};

struct Case {
    const char* caption;
    const wchar_t* visible;
    bool cues;
    DWORD style;
};

TEST(CaptionPrefix, LinkTextsDrawTheirVisibleCharacters) {
    GdiplusSession gdiplus;
    const Case cases[] = {
        {"&Next >", L"Next >", false, 0},
        {"< &Back", L"< Back", false, 0},
        {"a&&b", L"a&b", false, 0},
        {"a&&b", L"a&b", true, 0},  // nothing to underline
        {"&&", L"&", false, 0},
        {"&&&&", L"&&", true, 0},
        {"Plain text", L"Plain text", true, 0},
        {"&Next >", L"&Next >", true, SS_NOPREFIX},
        {"a&&b", L"a&&b", false, SS_NOPREFIX},
    };
    for (const Case& c : cases) {
        TextWindow window(c.caption, kW, kH, 16, "Tahoma", c.style);
        SetCues(window.hwnd, c.cues);
        SkinLink link;
        link.hwnd = window.hwnd;
        Owned owned(window.hwnd, &link);
        Dib drawn(kW, kH, kBack), expected(kW, kH, kBack);
        link.PaintText(drawn.dc);
        Reference(expected, window.font, c.visible, false, LinkColor(link.state));
        EXPECT_EQ(Differences(drawn, expected), 0) << c.caption << " style " << c.style << " cues " << c.cues;
        EXPECT_GT(expected.CountOther(kBack, 0, 0, kW, kH), 20) << c.caption;
        link.hwnd = nullptr;
    }
}

TEST(CaptionPrefix, TheMarkedCharacterIsUnderlinedOnlyWhileCuesShow) {
    GdiplusSession gdiplus;
    TextWindow window("&Next >", kW, kH, 16);
    SkinLink link;
    link.hwnd = window.hwnd;
    Owned owned(window.hwnd, &link);
    SetCues(window.hwnd, false);
    Dib hidden(kW, kH, kBack);
    link.PaintText(hidden.dc);
    SetCues(window.hwnd, true);
    Dib shown(kW, kH, kBack);
    link.PaintText(shown.dc);
    // Where the "N" is: its ink in a drawing of "N" alone.
    Dib n(kW, kH, kBack), none(kW, kH, kBack);
    Reference(n, window.font, L"N", false, 0xFF000000);
    RECT glyph;
    ASSERT_GT(Differences(n, none, &glyph), 0);
    RECT line;
    int changed = Differences(hidden, shown, &line);
    EXPECT_GE(changed, 4) << "no underline";
    // A line under the N: no wider than it, below its lowest ink but one row.
    EXPECT_GE(line.left, glyph.left - 2);
    EXPECT_LE(line.right, glyph.right + 2);
    EXPECT_GE(line.top, glyph.bottom - 1);
    EXPECT_LE(line.bottom - line.top, 3);
    link.hwnd = nullptr;
}

TEST(CaptionPrefix, ButtonCaptionsFollowTheSameRule) {
    GdiplusSession gdiplus;
    const Case cases[] = {
        {"&Install", L"Install", false, 0},
        {"Save && Exit", L"Save & Exit", true, 0},
        {"&&", L"&", false, 0},
    };
    for (const Case& c : cases) {
        TextWindow window(c.caption, 88, 25, 13);
        SetCues(window.hwnd, c.cues);
        SkinButton button;
        button.hwnd = window.hwnd;
        Owned owned(window.hwnd, &button);
        Dib drawn(88, 25, RGB(0, 0, 0)), expected(88, 25, RGB(0, 0, 0));
        button.PaintCaption(drawn.dc);
        Reference(expected, window.font, c.visible, true, 0xFFFFFFFF);
        EXPECT_EQ(Differences(drawn, expected), 0) << c.caption;
        button.hwnd = nullptr;
    }
}

}  // namespace
