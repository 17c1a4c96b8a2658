// The label's text when GDI+ refuses the font it would draw in: a label
// without a font painting on a DC that holds a raster font (as a fresh paint
// DC holds the System font on Windows), and a label given a raster font.
// It then draws in the system's message font.
#include <gtest/gtest.h>
#include <windows.h>
#include <gdiplus.h>
#include "controls/SkinLabel.h"
#include "support/Dib.h"
#include "support/GdiplusSession.h"
#include "support/RasterFont.h"
#include "support/TestWindows.h"

namespace {

const COLORREF kBack = RGB(10, 200, 30), kText = RGB(200, 0, 120);

// The height of the ink: the rows holding anything but the ground.
int InkHeight(const Dib& dib) {
    int first = -1, last = -1;
    for (int y = 0; y < dib.height; ++y)
        if (dib.CountOther(kBack, 0, y, dib.width, y + 1)) {
            if (first < 0) first = y;
            last = y;
        }
    return first < 0 ? 0 : last - first + 1;
}

TEST(LabelFont, GdiplusRefusingTheFontLeavesTheMessageFont) {
    GdiplusSession gdiplus;
    RasterFont raster;
    ASSERT_NE(raster.font, nullptr) << "no raster font";
    NONCLIENTMETRICSA metrics = {};
    metrics.cbSize = sizeof(metrics) - sizeof(metrics.iPaddedBorderWidth);
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0));
    HFONT message = CreateFontIndirectA(&metrics.lfMessageFont);
    // A TrueType font of another size in the DC: a label with a font of its
    // own never falls back to the DC's.
    HFONT big = CreateFontA(-28, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Tahoma");
    HWND parent = MakeTopWindow(WS_POPUP, 0, 0, 300, 200);
    struct Case {
        const char* name;
        bool windowFont;  // the label gets the raster font with WM_SETFONT
        bool rasterDc;    // the DC it paints on holds the raster font
    } cases[] = {
        {"no font, a raster font in the DC", false, true},
        {"a raster font of its own", true, false},
        {"a raster font of its own and in the DC", true, true},
    };
    // What the message font draws, for the height of its ink.
    int expected;
    {
        HWND window = CreateWindowExA(0, "STATIC", "Hello Wg", WS_CHILD | SS_LEFT, 0, 0, 160, 40, parent, nullptr,
                                      nullptr, nullptr);
        SendMessageA(window, WM_SETFONT, (WPARAM)message, FALSE);
        SkinLabel* label = new SkinLabel();
        label->Attach(window);
        Dib dib(160, 40, kBack);
        SetTextColor(dib.dc, kText);
        label->PaintText(dib.dc);
        expected = InkHeight(dib);
        DestroyWindow(window);
    }
    ASSERT_GT(expected, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND window = CreateWindowExA(0, "STATIC", "Hello Wg", WS_CHILD | SS_LEFT, 0, 0, 160, 40, parent, nullptr,
                                      nullptr, nullptr);
        if (c.windowFont) SendMessageA(window, WM_SETFONT, (WPARAM)raster.font, FALSE);
        SkinLabel* label = new SkinLabel();
        label->Attach(window);
        Dib dib(160, 40, kBack);
        SetTextColor(dib.dc, kText);
        HGDIOBJ old = SelectObject(dib.dc, c.rasterDc ? raster.font : big);
        if (c.rasterDc) {
            // What GDI+ makes of this DC's font: nothing.
            ASSERT_TRUE(RasterFont::HoldsRasterFont(dib.dc));
            Gdiplus::GpFont* font = nullptr;
            EXPECT_NE(Gdiplus::DllExports::GdipCreateFontFromDC(dib.dc, &font), Gdiplus::Ok);
            if (font) Gdiplus::DllExports::GdipDeleteFont(font);
        }
        label->PaintText(dib.dc);
        SelectObject(dib.dc, old);
        int solid = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 160; ++x) solid += ColorDistance(dib.Pixel(x, y), kText) <= 40;
        EXPECT_GE(solid, 12) << "no text";
        EXPECT_EQ(InkHeight(dib), expected);  // the message font, not a size of its own
        DestroyWindow(window);
    }
    DestroyWindow(parent);
    DeleteObject(message);
    DeleteObject(big);
}

}  // namespace
