// Texts that must fit their control whatever the DPI makes of the font: a
// button's caption stays on one line as the stock button keeps it, cut with
// an ellipsis; a check box's or radio button's on one line, cut, as the
// stock box draws it unless it has BS_MULTILINE; the bar's percentage
// shrinks to the bar's height.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "controls/ProgressPainting.h"
#include "controls/SkinButton.h"
#include "controls/SkinCheck.h"
#include "controls/SkinProgress.h"
#include "support/Dib.h"
#include "support/PaintSetup.h"
#include "support/PluginText.h"
#include "support/TestWindows.h"

namespace {

const COLORREF kBack = RGB(1, 2, 3);

struct Box {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    void Add(int x, int y) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    bool Empty() const { return right < 0; }
};

template <class Ink>
Box InkBox(const Dib& dib, int x0, int y0, int x1, int y1, Ink ink) {
    Box box;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (ink(dib.Pixel(x, y))) box.Add(x, y);
    return box;
}

// Runs of inked columns, left to right, each with its ink's rows.
template <class Ink>
std::vector<Box> InkRuns(const Dib& dib, const Box& within, Ink ink) {
    std::vector<Box> runs;
    bool open = false;
    for (int x = within.left; x <= within.right; ++x) {
        Box column;
        for (int y = within.top; y <= within.bottom; ++y)
            if (ink(dib.Pixel(x, y))) column.Add(x, y);
        if (column.Empty()) {
            open = false;
            continue;
        }
        if (!open) runs.push_back(column);
        runs.back().Add(x, column.top), runs.back().Add(x, column.bottom);
        open = true;
    }
    return runs;
}

struct CaptionFit : ::testing::Test {
    GdiplusSession gdiplus;
    HWND parent = MakeTopWindow(WS_POPUP, 0, 0, 300, 200);
    HFONT font = CreateFontA(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0,
                             "Tahoma");
    void TearDown() override {
        DestroyWindow(parent);
        DeleteObject(font);
    }
    HWND Button(const char* caption, int w, int h) {
        HWND window = MakeChild(parent, "BUTTON", caption, BS_PUSHBUTTON, 10, 10, w, h);
        SendMessageA(window, WM_SETFONT, (WPARAM)font, FALSE);
        return window;
    }
    // The skin's caption alone, white on a dark ground: its file is missing.
    void PaintSkinned(HWND window, Dib& dib) {
        SkinButton* button = new SkinButton();
        ASSERT_EQ(button->SetSkinFromFile(window, Text("missing-sprite.bmp").c_str()), 1);
        button->Paint(dib.dc);
    }
};

bool White(COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) > 200 && GetBValue(c) > 200; }
bool Dark(COLORREF c) { return GetRValue(c) < 80 && GetGValue(c) < 80 && GetBValue(c) < 80; }

TEST_F(CaptionFit, AWideCaptionStaysOnOneLineAsOnTheStockButtonAndEndsInAnEllipsis) {
    // At 200 % "&Browse..." in the scaled font on an 80 x 26 button is as
    // wide as this caption in a 16-pixel font.
    const char* caption = "&Browse for the folder...";
    HWND stock = Button(caption, 80, 26);
    Dib stockDib(80, 26, kBack);
    SendMessageA(stock, WM_PRINTCLIENT, (WPARAM)stockDib.dc, PRF_CLIENT);
    Box stockInk = InkBox(stockDib, 3, 3, 77, 23, Dark);
    ASSERT_FALSE(stockInk.Empty()) << "the stock button printed no caption";

    Dib dib(80, 26, kBack);
    PaintSkinned(Button(caption, 80, 26), dib);
    Box ink = InkBox(dib, 0, 0, 80, 26, [](COLORREF c) { return c != kBack; });
    ASSERT_FALSE(ink.Empty());
    // One line, where the stock button has its one line: not wrapped and
    // pushed out of the top, nothing in the first or last row.
    EXPECT_GT(ink.top, 0);
    EXPECT_LT(ink.bottom, 25);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, (stockInk.top + stockInk.bottom) / 2.0, 2.0);
    EXPECT_LE(ink.bottom - ink.top, stockInk.bottom - stockInk.top + 2);
    // Inside the button, centred.
    EXPECT_GT(ink.left, 0);
    EXPECT_LT(ink.right, 79);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 39.5, 2.0);
    // It ends in three dots on the baseline: three narrow runs of columns,
    // each inked only in the lowest rows of the line.
    std::vector<Box> runs = InkRuns(dib, ink, White);
    ASSERT_GE(runs.size(), 4u);
    for (size_t i = runs.size() - 3; i < runs.size(); ++i) {
        EXPECT_LE(runs[i].right - runs[i].left, 3) << "run " << i;
        EXPECT_LE(runs[i].bottom - runs[i].top, 3) << "run " << i;
        EXPECT_GE(runs[i].top, ink.top + (ink.bottom - ink.top) / 2) << "run " << i;
    }
}

TEST_F(CaptionFit, ACaptionThatFitsIsDrawnWhole) {
    // The same caption with just room and with plenty: the same letters,
    // no ellipsis (the last run of columns is the "e", not a dot).
    HWND narrow = Button("&Browse", 66, 26), wide = Button("&Browse", 240, 26);
    Dib a(66, 26, kBack), b(240, 26, kBack);
    PaintSkinned(narrow, a);
    PaintSkinned(wide, b);
    auto inked = [](COLORREF c) { return c != kBack; };
    Box ia = InkBox(a, 0, 0, 66, 26, inked), ib = InkBox(b, 0, 0, 240, 26, inked);
    ASSERT_FALSE(ia.Empty());
    EXPECT_NEAR(ia.right - ia.left, ib.right - ib.left, 1);
    EXPECT_EQ(ia.bottom - ia.top, ib.bottom - ib.top);
    std::vector<Box> ra = InkRuns(a, ia, White), rb = InkRuns(b, ib, White);
    EXPECT_EQ(ra.size(), rb.size());
    ASSERT_FALSE(ra.empty());
    EXPECT_GT(ra.back().bottom - ra.back().top, 3);
}

TEST_F(CaptionFit, NoLoneMarkBeforeTheEllipsis) {
    // Cut right after "&" the mark would underline the ellipsis: the cut
    // goes one further back, and no ink lies below the dots.
    for (const char* caption : {"ABCDE&FGHIJKLMNOP", "ABCD&&EFGHIJKLMNOP"}) {
        for (int w = 30; w < 90; w += 3) {
            Dib dib(w, 26, kBack);
            PaintSkinned(Button(caption, w, 26), dib);
            Box ink = InkBox(dib, 0, 0, w, 26, [](COLORREF c) { return c != kBack; });
            ASSERT_FALSE(ink.Empty()) << caption << " at " << w;
            EXPECT_LT(ink.right, w - 1) << caption << " at " << w;
        }
    }
}

// "&Desktop shortcut" in a 100 x 20 box is wider than its room: the stock
// box draws one line, cut at its edge, and so do the transparent box and the
// image box; with BS_MULTILINE all of them wrap. The ink's rows and its
// right end are the stock box's own (its caption printed black on its
// face, the skins' red over the window's): before, the skins wrapped a
// single line and showed the top of a second one.
TEST(CaptionFitCheck, ACaptionThatDoesNotFitKeepsTheStockBoxsLines) {
    GdiplusSession gdiplus;
    HWND parent = MakeTopWindow(WS_POPUP, 0, 0, 300, 200);
    auto red = [](COLORREF c) { return GetRValue(c) > 150 && GetGValue(c) < 110 && GetBValue(c) < 110; };
    struct Case {
        DWORD style;
        int h;
    } cases[] = {{BS_AUTOCHECKBOX, 20}, {BS_AUTORADIOBUTTON, 20}, {BS_AUTOCHECKBOX | BS_MULTILINE, 40}};
    for (const Case& c : cases) {
        const char* caption = "&Desktop shortcut";
        HWND stock = MakeChild(parent, "BUTTON", caption, c.style, 10, 10, 100, c.h);
        Dib stockDib(100, c.h, kBack);
        SendMessageA(stock, WM_PRINTCLIENT, (WPARAM)stockDib.dc, PRF_CLIENT);
        // Right of the mark.
        Box stockInk = InkBox(stockDib, 16, 0, 100, c.h, Dark);
        ASSERT_FALSE(stockInk.Empty()) << "the stock box printed no caption";
        bool multiline = (c.style & BS_MULTILINE) != 0;
        if (!multiline) EXPECT_GE(stockInk.right, 97) << "the caption fits: nothing to cut";
        for (bool image : {false, true}) {
            SCOPED_TRACE(std::string(image ? "image" : "transparent") + (multiline ? ", multiline" : "") +
                         ((c.style & BS_TYPEMASK) == BS_AUTORADIOBUTTON ? " radio" : " box"));
            HWND window = MakeChild(parent, "BUTTON", caption, c.style, 10, 80, 100, c.h);
            SkinTransparent* skin = image ? new SkinCheck() : new SkinTransparent();
            bool attached = image ? static_cast<SkinCheck*>(skin)->Attach(window, Text("missing-strip.png").c_str(),
                                                                         RGB(255, 0, 0))
                                  : skin->Attach(window, RGB(255, 0, 0));
            ASSERT_TRUE(attached);
            Dib dib(100, c.h, kBack);
            skin->Paint(dib.dc);
            Box ink = InkBox(dib, 16, 0, 100, c.h, red);
            ASSERT_FALSE(ink.Empty());
            // GDI+ sets the line a pixel or two from where GDI does.
            EXPECT_GE(ink.top, stockInk.top - 2);
            EXPECT_LE(ink.bottom, stockInk.bottom + 2);
            EXPECT_NEAR(ink.right, stockInk.right, multiline ? 8 : 4);
            DestroyWindow(window);
        }
        DestroyWindow(stock);
    }
    DestroyWindow(parent);
}

struct CaptionFitPercent : ::testing::Test {
    GdiplusSession gdiplus;
    SkinProgress bar;
    void TearDown() override { bar.hwnd = nullptr; }
    Box PaintedInk(HWND window, int w, int h) {
        bar.hwnd = window;
        bar.minimum = 0, bar.maximum = 100, bar.position = 100;
        EXPECT_TRUE(bar.backgroundFile.Set(Text("missing-background.bmp").c_str()));
        EXPECT_TRUE(bar.fillFile.Set(Text("missing-fill.bmp").c_str()));
        Dib dib(w, h, RGB(255, 255, 255));
        PaintImageLook(bar, dib.dc);
        return InkBox(dib, 0, 0, w, h, [](COLORREF c) { return c != RGB(255, 255, 255); });
    }
};

TEST_F(CaptionFitPercent, TheTextShrinksToABarOfFixedHeight) {
    // The message font at 200 % on the sample's 20-pixel bar.
    TextWindow big("", 370, 20, 26);
    Box ink = PaintedInk(big.hwnd, 370, 20);
    ASSERT_FALSE(ink.Empty());
    EXPECT_GE(ink.top, 2);
    EXPECT_LE(ink.bottom, 17);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 9.5, 1.5);
    // Still a readable size: most of the room.
    EXPECT_GE(ink.bottom - ink.top + 1, 9);
}

TEST_F(CaptionFitPercent, AFontThatFitsKeepsItsSize) {
    // On a taller bar the same font is not made smaller.
    TextWindow big("", 370, 40, 26), reference("", 370, 60, 26);
    Box onBar = PaintedInk(big.hwnd, 370, 40);
    Box roomy = PaintedInk(reference.hwnd, 370, 60);
    ASSERT_FALSE(onBar.Empty());
    EXPECT_EQ(onBar.bottom - onBar.top, roomy.bottom - roomy.top);
    EXPECT_EQ(onBar.right - onBar.left, roomy.right - roomy.left);
}

}  // namespace
