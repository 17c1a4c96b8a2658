// The installer background: the whole image stretched over the outer window.
#include <gtest/gtest.h>
#include "controls/SkinBackground.h"
#include "support/Dib.h"
#include "support/GdiplusSession.h"
#include "support/ImageFiles.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"

namespace {

const COLORREF kBack = RGB(1, 2, 3);
const COLORREF kQuads[4] = {RGB(220, 0, 0), RGB(0, 200, 0), RGB(0, 0, 210), RGB(230, 230, 0)};

struct SkinBackgroundPaint : ::testing::Test {
    GdiplusSession gdiplus;
    TempDir dir;
};

TEST_F(SkinBackgroundPaint, OnAFramedWindowTheImageSpansTheOuterSizeFromTheClientCorner) {
    HWND window = MakeTopWindow(WS_OVERLAPPEDWINDOW, 0, 0, 300, 200);
    RECT client;
    GetClientRect(window, &client);
    ASSERT_LT(client.bottom, 200 - 10) << "the window needs a caption for this test";
    dir.Write("back.bmp", QuadrantBmp(40, 40, kQuads));
    SkinBackground skin;
    ASSERT_TRUE(skin.imagePath.Set(dir.File("back.bmp").c_str()));
    Dib dib(320, 220, kBack);
    skin.DrawBackground(window, dib.dc);
    // Quadrant edges at half the outer size (150, 100), not of the client area.
    EXPECT_EQ(dib.Pixel(140, 90), kQuads[0]);
    EXPECT_EQ(dib.Pixel(160, 90), kQuads[1]);
    EXPECT_EQ(dib.Pixel(140, 110), kQuads[2]);
    EXPECT_EQ(dib.Pixel(160, 110), kQuads[3]);
    // Stretched to the client area, this point would lie in the bottom half.
    ASSERT_LT(client.bottom / 2 + 4, 96);
    EXPECT_EQ(dib.Pixel(160, client.bottom / 2 + 4), kQuads[1]);
    // Beyond the client area but inside the outer size: still the image.
    EXPECT_EQ(dib.Pixel(288, 188), kQuads[3]);
    EXPECT_EQ(dib.Count(kBack, 300, 0, 320, 220) + dib.Count(kBack, 0, 200, 300, 220), 20 * 220 + 300 * 20);
    DestroyWindow(window);
}

TEST_F(SkinBackgroundPaint, TheFileIsReadAtEveryPaintAndAMissingOneDrawsNothing) {
    HWND window = MakeTopWindow(WS_POPUP, 0, 0, 64, 48);
    SkinBackground skin;
    ASSERT_TRUE(skin.imagePath.Set(dir.File("back.bmp").c_str()));
    Dib dib(64, 48, kBack);
    skin.DrawBackground(window, dib.dc);
    EXPECT_EQ(dib.Count(kBack, 0, 0, 64, 48), 64 * 48);
    dir.Write("back.bmp", QuadrantBmp(8, 8, kQuads));
    skin.DrawBackground(window, dib.dc);
    EXPECT_EQ(dib.Pixel(10, 10), kQuads[0]);
    const COLORREF other[4] = {RGB(9, 99, 199), RGB(9, 99, 199), RGB(9, 99, 199), RGB(9, 99, 199)};
    dir.Write("back.bmp", QuadrantBmp(8, 8, other));
    skin.DrawBackground(window, dib.dc);
    EXPECT_EQ(dib.Pixel(10, 10), RGB(9, 99, 199));
    // Resized: stretched to the new size at the next paint.
    SetWindowPos(window, nullptr, 0, 0, 32, 24, SWP_NOMOVE | SWP_NOZORDER);
    dir.Write("back.bmp", QuadrantBmp(8, 8, kQuads));
    dib.Fill(kBack);
    skin.DrawBackground(window, dib.dc);
    EXPECT_EQ(dib.Pixel(20, 5), kQuads[1]);
    EXPECT_EQ(dib.Pixel(40, 5), kBack);
    DestroyWindow(window);
}

}  // namespace
