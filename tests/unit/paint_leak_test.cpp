// 10,000 paints of each control leave the GDI handle count and the process's
// memory where they were.
#include <gtest/gtest.h>
#include <functional>
#include "controls/SkinBackground.h"
#include "controls/SkinButton.h"
#include "controls/SkinLabel.h"
#include "core/BuiltInArt.h"
#include "plugin/Globals.h"
#include "support/Dib.h"
#include "support/GdiCount.h"
#include "support/GdiplusSession.h"
#include "support/HeapUsage.h"
#include "support/ImageFiles.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"

namespace {

// Each test puts one control on a window and hands its paint to ExpectFlat as a callback, which
// compares the GDI object count and the heap bytes before and after the long run. The fixture
// supplies the GDI+ session, a directory with two small bitmaps and a parent window. TearDown
// destroys the parent, and its children with it, before the members are destroyed, so the windows
// go while GDI+ is still running.
struct PaintLeak : ::testing::Test {
    GdiplusSession gdiplus;
    TempDir dir;
    HWND parent = nullptr;
    void SetUp() override {
        parent = MakeTopWindow(WS_POPUP, 0, 0, 300, 200);
        const COLORREF colors[5] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 180), RGB(9, 9, 9), RGB(0, 99, 99)};
        dir.Write("sprite.bmp", SpriteBmp(60, 20, colors));
        const COLORREF quads[4] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 180), RGB(9, 9, 9)};
        dir.Write("back.bmp", QuadrantBmp(64, 64, quads));
    }
    void TearDown() override { DestroyWindow(parent); }

    // Warm up, then paint 10,000 times; the paints must have drawn something.
    void ExpectFlat(const std::function<void(HDC)>& paint) {
        Dib dib(120, 60, RGB(1, 2, 3));
        // Whatever the first paints allocate once and keep must land before the baseline below, or
        // it would count as growth.
        for (int i = 0; i < 200; ++i) paint(dib.dc);
        ASSERT_GT(dib.CountOther(RGB(1, 2, 3), 0, 0, 120, 60), 0) << "nothing was painted";
        int handles = GdiObjectCount();
        // The difference is cast to a signed type below, so a heap that shrank reads as negative
        // and passes.
        size_t bytes = HeapBytesInUse();
        for (int i = 0; i < 10000; ++i) paint(dib.dc);
        EXPECT_EQ(GdiObjectCount(), handles);
        // Measured flat to the byte; 10,000 paints that each kept 2 bytes would show.
        EXPECT_LT((long)(HeapBytesInUse() - bytes), 16 * 1024L) << "from " << bytes;
    }
};

// Proves that the counter notices a single font. A counter stuck at one value would let the paint
// tests pass whatever they leaked.
TEST_F(PaintLeak, TheCountSeesALeakedFont) {
    int before = GdiObjectCount();
    ASSERT_GT(before, 0);
    HFONT font = CreateFontA(-12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Tahoma");
    EXPECT_EQ(GdiObjectCount(), before + 1);
    DeleteObject(font);
    EXPECT_EQ(GdiObjectCount(), before);
}

TEST_F(PaintLeak, ButtonInFileMode) {
    HWND window = MakeChild(parent, "BUTTON", "Next >", BS_PUSHBUTTON, 0, 0, 100, 40);
    SkinButton* button = new SkinButton();
    ASSERT_EQ(button->SetSkinFromFile(window, dir.File("sprite.bmp").c_str()), 1);
    ExpectFlat([&](HDC dc) { button->Paint(dc); });
}

TEST_F(PaintLeak, ButtonRepaintsOnStateChanges) {
    // Every change of state paints at once through the window's own DC.
    HWND window = MakeChild(parent, "BUTTON", "Next >", BS_PUSHBUTTON, 0, 0, 100, 40);
    SkinButton* button = new SkinButton();
    ASSERT_EQ(button->SetSkinFromFile(window, dir.File("sprite.bmp").c_str()), 1);
    ExpectFlat([&](HDC dc) {
        button->Paint(dc);
        // SendMessage returns only after the window has handled the message, so a leak there falls
        // inside the measured run.
        SendMessageA(window, WM_MOUSELEAVE, 0, 0);
    });
}

TEST_F(PaintLeak, ButtonWithBuiltInArt) {
    g_moduleInstance = LoadLibraryA(POMEREL_DLL_PATH);
    HWND window = MakeChild(parent, "BUTTON", "OK", BS_PUSHBUTTON, 0, 0, 85, 30);
    SkinButton* button = new SkinButton();
    ASSERT_EQ(button->SetSkinFromBuiltInArt(window, ButtonSprite), 1);
    ExpectFlat([&](HDC dc) { button->Paint(dc); });
    // The window is destroyed here and not left to TearDown, so it is gone before the module is
    // unloaded.
    DestroyWindow(window);
    FreeLibrary(g_moduleInstance);
    g_moduleInstance = nullptr;
}

TEST_F(PaintLeak, Background) {
    // Small: under Wine the stretch costs by the window's size.
    HWND window = MakeTopWindow(WS_POPUP, 0, 0, 40, 30);
    SkinBackground skin;
    ASSERT_TRUE(skin.imagePath.Set(dir.File("back.bmp").c_str()));
    ExpectFlat([&](HDC dc) { skin.DrawBackground(window, dc); });
    // This window is not a child of the fixture's parent, so TearDown would leave it behind.
    DestroyWindow(window);
}

TEST_F(PaintLeak, Label) {
    HWND window = MakeChild(parent, "STATIC", "A detail line that wraps onto a second line", SS_LEFT, 0, 0, 110, 50);
    SkinLabel* label = new SkinLabel();
    label->Attach(window);
    ExpectFlat([&](HDC dc) {
        SetTextColor(dc, RGB(250, 250, 250));
        label->PaintText(dc);
    });
}

}  // namespace
