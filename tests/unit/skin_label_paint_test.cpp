// The text label: the DC's text colour made opaque, wrapped, left and top,
// over whatever was there.
#include <gtest/gtest.h>
#include <string>
#include "controls/SkinLabel.h"
#include "core/ControlRegistry.h"
#include "support/Dib.h"
#include "support/GdiplusSession.h"
#include "support/TestWindows.h"

namespace {

// Each painting test draws a label straight into a bitmap filled with this one colour, so any
// pixel that differs counts as ink. Make creates the static control and attaches a label to it;
// the test then calls PaintText with the bitmap's DC, without waiting for a paint message.
// Position, wrapping and colour are judged from the ink alone, which keeps the checks free of
// exact glyph shapes. The last test sends messages instead, to see which ones the label answers
// itself.
const COLORREF kBack = RGB(10, 200, 30);

struct SkinLabelPaint : ::testing::Test {
    GdiplusSession gdiplus;
    HWND parent = nullptr;
    SkinLabel* label = nullptr;
    void SetUp() override { parent = MakeTopWindow(WS_POPUP, 0, 0, 300, 200); }
    void TearDown() override { DestroyWindow(parent); }
    void Make(const char* text, int width, int height) {
        HWND window = MakeChild(parent, "STATIC", text, SS_LEFT, 0, 0, width, height);
        label = new SkinLabel();
        label->Attach(window);
    }
    // Rows of the DIB that hold ink, that is anything but the ground.
    static int InkRows(const Dib& dib, int* first, int* last, int* leftmost) {
        int rows = 0;
        *first = *last = -1;
        *leftmost = dib.width;
        for (int y = 0; y < dib.height; ++y) {
            bool ink = false;
            for (int x = 0; x < dib.width; ++x)
                if (dib.Pixel(x, y) != kBack) {
                    ink = true;
                    if (x < *leftmost) *leftmost = x;
                }
            if (!ink) continue;
            ++rows;
            if (*first < 0) *first = y;
            *last = y;
        }
        return rows;
    }
};

TEST_F(SkinLabelPaint, DrawsInTheContextsTextColourMadeOpaqueWithoutErasing) {
    Make("Hello", 120, 40);
    EXPECT_EQ(FindSkinWindow(label->hwnd), label);
    Dib dib(120, 40, kBack);
    SetTextColor(dib.dc, RGB(200, 0, 120));  // a COLORREF: its top byte, the alpha, is 0
    label->PaintText(dib.dc);
    int ink = 0, foreign = 0, solid = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) {
            COLORREF p = dib.Pixel(x, y);
            if (p == kBack) continue;
            ++ink;
            if (ColorDistance(p, RGB(200, 0, 120)) <= 40) ++solid;
            // Every inked pixel lies between the ground and the text colour.
            if (GetRValue(p) < 10 || GetGValue(p) > 200 || GetBValue(p) < 30) ++foreign;
        }
    EXPECT_GT(solid, 5);
    EXPECT_EQ(foreign, 0);
    EXPECT_LT(ink, 120 * 40 / 3) << "the ground was painted over";
    int first, last, left;
    InkRows(dib, &first, &last, &left);
    EXPECT_LE(first, 4);  // top
    EXPECT_LE(left, 3);   // left
}

TEST_F(SkinLabelPaint, WrapsAtTheWidthAndCutsAtTheHeight) {
    Make("word", 120, 60);
    Dib one(120, 60, kBack);
    label->PaintText(one.dc);
    int first, lastOne, left;
    InkRows(one, &first, &lastOne, &left);
    ASSERT_GT(lastOne, 0);
    SetWindowTextA(label->hwnd, "word word word word word word word word word word word word word word word");
    Dib many(120, 60, kBack);
    label->PaintText(many.dc);
    int lastMany;
    InkRows(many, &first, &lastMany, &left);
    EXPECT_GT(lastMany, lastOne + 20) << "no further lines";
    // Nothing right of the control's width is drawn into.
    Dib wide(200, 60, kBack);
    label->PaintText(wide.dc);
    EXPECT_EQ(wide.Count(kBack, 120, 0, 200, 60), 80 * 60);
}

TEST_F(SkinLabelPaint, AnEmptyTextLeavesEveryPixelAndANewTextDrawsOverTheOld) {
    Make("", 100, 30);
    Dib dib(100, 30, kBack);
    label->PaintText(dib.dc);
    EXPECT_EQ(dib.Count(kBack, 0, 0, 100, 30), 100 * 30);
    SetWindowTextA(label->hwnd, "iiii");
    label->PaintText(dib.dc);
    int before = dib.CountOther(kBack, 0, 0, 100, 30);
    SetWindowTextA(label->hwnd, "    MMMM");
    label->PaintText(dib.dc);
    // The old ink stays: the label draws no background.
    Dib fresh(100, 30, kBack);
    label->PaintText(fresh.dc);
    EXPECT_GT(dib.CountOther(kBack, 0, 0, 100, 30), fresh.CountOther(kBack, 0, 0, 100, 30));
    EXPECT_GT(before, 0);
}

TEST_F(SkinLabelPaint, ErasesNothingAndForwardsTheRest) {
    Make("abc", 100, 30);
    EXPECT_EQ(SendMessageA(label->hwnd, WM_ERASEBKGND, 0, 0), 1);
    SendMessageA(label->hwnd, WM_SETFONT, (WPARAM)GetStockObject(ANSI_VAR_FONT), FALSE);
    EXPECT_EQ((HGDIOBJ)SendMessageA(label->hwnd, WM_GETFONT, 0, 0), GetStockObject(ANSI_VAR_FONT));
    char text[16] = {0};
    GetWindowTextA(label->hwnd, text, sizeof(text));
    EXPECT_STREQ(text, "abc");
}

}  // namespace
