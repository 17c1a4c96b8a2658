// The hyperlink's text colour for every combination of state bits, read from
// the glyph pixels drawn into a DIB.
#include <gtest/gtest.h>
#include "controls/ControlState.h"
#include "controls/SkinLink.h"
#include "core/ControlRegistry.h"
#include "support/Dib.h"
#include "support/PaintSetup.h"

namespace {

// Paints a hyperlink control into a memory bitmap and reads the pixels back to learn its text
// colour and position. Both tests start GDI+, put a stack-made link over a text window and
// register it, because the paint looks the window up. They then call PaintText directly and clear
// the registration before the link goes out of scope. The colour test also compares the pixels
// with what LinkColor returns for the same bits, converted here from ARGB to the COLORREF byte
// order.
COLORREF FromArgb(Gdiplus::ARGB c) { return RGB((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// kFocusBlue and kBlue differ only by 2 in red (52 against 54), so they can be told apart only by
// an exact match.
const COLORREF kGrey = RGB(189, 189, 189), kDarkBlue = RGB(32, 87, 131), kLightBlue = RGB(87, 180, 255),
               kFocusBlue = RGB(52, 127, 186), kBlue = RGB(54, 127, 186);

TEST(LinkPaint, GlyphsCarryTheColourOfTheFirstMatchingState) {
    GdiplusSession gdiplus;
    TextWindow window("Visit the site", 160, 24, 18);
    SkinLink link;
    link.hwnd = window.hwnd;
    RegisterSkinWindow(window.hwnd, &link);  // a paint draws only for the window's own object
    const unsigned D = StateDisabled, P = StatePressed, H = StateHover, F = StateFocused, N = StateNormal;
    struct Case { unsigned state; COLORREF color; } cases[] = {
        {N, kBlue},              {0, kBlue},          {F, kFocusBlue},     {F | N, kFocusBlue},
        {H, kLightBlue},         {H | F, kLightBlue}, {P, kDarkBlue},      {P | H, kDarkBlue},
        {P | F, kDarkBlue},      {P | H | F, kDarkBlue}, {D, kGrey},       {D | H, kGrey},
        {D | P, kGrey},          {D | P | H | F | N, kGrey}, {D | F, kGrey},
    };
    const COLORREF all[] = {kGrey, kDarkBlue, kLightBlue, kFocusBlue, kBlue};
    for (const Case& c : cases) {
        Dib dib(160, 24, RGB(255, 255, 255));
        link.state = c.state;
        // The focused colour is a focus cue: it shows while the window has the
        // focus, as the state word says, and keyboard cues (Wine's always).
        SetFocus(c.state & F ? window.hwnd : nullptr);
        ASSERT_EQ(GetFocus() == window.hwnd, (c.state & F) != 0);
        link.PaintText(dib.dc);
        EXPECT_GT(dib.Count(c.color, 0, 0, 160, 24), 40) << "state " << c.state;
        for (COLORREF other : all)
            if (other != c.color) EXPECT_EQ(dib.Count(other, 0, 0, 160, 24), 0) << "state " << c.state;
        EXPECT_EQ(FromArgb(LinkColor(c.state)), c.color) << "state " << c.state;
    }
    UnregisterSkinWindow(window.hwnd);
    link.hwnd = nullptr;
}

TEST(LinkPaint, TextAtTheTopLeftWithNothingElsePainted) {
    GdiplusSession gdiplus;
    TextWindow window("Link", 200, 60, 16);
    SkinLink link;
    link.hwnd = window.hwnd;
    RegisterSkinWindow(window.hwnd, &link);  // a paint draws only for the window's own object
    Dib dib(200, 60, RGB(255, 255, 255));
    link.PaintText(dib.dc);
    int left = 200, top = 60, bottom = -1;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
            if (dib.Pixel(x, y) != RGB(255, 255, 255)) {
                left = x < left ? x : left;
                top = y < top ? y : top;
                bottom = y > bottom ? y : bottom;
            }
    EXPECT_LE(left, 4);
    EXPECT_LE(top, 6);
    EXPECT_LT(bottom, 22);  // top aligned, not centred in 60 rows
    UnregisterSkinWindow(window.hwnd);
    link.hwnd = nullptr;
}

}  // namespace
