// A real progress-bar control taken over through the exports: which messages
// the painted bar catches, what it answers and what it paints on screen.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <vector>
#include "support/Dib.h"
#include "support/PaintSetup.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"
#include "support/Xdo.h"

namespace {

bool IsGreen(COLORREF c) { return GetGValue(c) >= 0xCC && GetRValue(c) <= 0x98 && GetBValue(c) <= 0x5A; }

struct ProgressBar : ::testing::Test {
    TempDir dir;
    PluginHost host;
    HWND parent = nullptr, bar = nullptr;

    void SetUp() override {
        host.Call("DllInitalize");
        parent = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 100, 100, 300, 80, nullptr, nullptr, nullptr,
                                 nullptr);
        bar = CreateWindowExA(0, PROGRESS_CLASSA, "", WS_CHILD | WS_VISIBLE, 20, 20, 200, 24, parent, nullptr, nullptr,
                              nullptr);
        RECT client;
        GetClientRect(bar, &client);
        ASSERT_EQ(client.right, 200);
        ASSERT_EQ(client.bottom, 24);
        PumpFor(100);
    }
    void TearDown() override {
        DestroyWindow(parent);
        host.Call("DllUnInitalize");
        EXPECT_EQ(dir.Read("dumpfile.txt"), "");
    }
    void Take(const char* exportName, const std::vector<std::string>& more = {}) {
        std::vector<std::string> args = {HandleText(bar)};
        args.insert(args.end(), more.begin(), more.end());
        host.Args(args);
        host.Call(exportName);
        EXPECT_EQ(host.Depth(), 0u);
    }
    bool Invalid() { return GetUpdateRect(bar, nullptr, FALSE) != 0; }
    // The bar as it is on screen, after it painted what was pending.
    std::vector<COLORREF> Screen() {
        UpdateWindow(bar);
        Dib dib(200, 24);
        HDC dc = GetDC(bar);
        BitBlt(dib.dc, 0, 0, 200, 24, dc, 0, 0, SRCCOPY);
        ReleaseDC(bar, dc);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 200; ++x) pixels.push_back(dib.Pixel(x, y));
        return pixels;
    }
    static int GreenColumns(const std::vector<COLORREF>& pixels, int y) {
        int n = 0;
        for (int x = 0; x < 200; ++x) n += IsGreen(pixels[y * 200 + x]);
        return n;
    }
};

TEST_F(ProgressBar, SetPosAnswersThePreviousPositionAndRepaints) {
    Take("InitProgress");
    InvalidateRect(bar, nullptr, FALSE);  // the call itself does not repaint
    std::vector<COLORREF> empty = Screen();
    EXPECT_EQ(GreenColumns(empty, 4), 0);
    EXPECT_EQ(empty[12 * 200 + 150], RGB(0xC6, 0xC6, 0xC6));  // a painted track, not the control's own look
    ValidateRect(bar, nullptr);
    EXPECT_EQ(SendMessageA(bar, PBM_SETPOS, 50, 0), 0);
    EXPECT_TRUE(Invalid());
    EXPECT_EQ(GreenColumns(Screen(), 4), 100);
    EXPECT_EQ(SendMessageA(bar, PBM_SETPOS, 50, 0), 50);
    EXPECT_TRUE(Invalid()) << "repaints even when the value did not change";
    EXPECT_EQ(SendMessageA(bar, PBM_SETPOS, -7, 0), 50);
    EXPECT_EQ(SendMessageA(bar, PBM_SETPOS, 3, 0), -7);
}

TEST_F(ProgressBar, SetRange32AnswersThePackedOldRangeWithoutRepainting) {
    Take("InitProgress");
    Screen();
    EXPECT_EQ(SendMessageA(bar, PBM_SETRANGE32, 0, 1000), 0x00640000);
    EXPECT_FALSE(Invalid());
    EXPECT_EQ(SendMessageA(bar, PBM_SETRANGE32, -2, 0x12345), (LRESULT)0x03E80000);
    EXPECT_EQ(SendMessageA(bar, PBM_SETRANGE32, 0, 1000), (LRESULT)0x2345FFFE);  // low 16 bits of each
    SendMessageA(bar, PBM_SETPOS, 500, 0);
    EXPECT_EQ(GreenColumns(Screen(), 4), 100);
}

TEST_F(ProgressBar, OtherProgressMessagesReachTheControlAndLeaveThePaintedBar) {
    Take("InitProgress");
    SendMessageA(bar, PBM_SETPOS, 50, 0);
    std::vector<COLORREF> before = Screen();
    EXPECT_EQ(GreenColumns(before, 4), 100);
    // The control's own range and position: it never saw the caught messages.
    EXPECT_EQ(SendMessageA(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 200)), MAKELRESULT(0, 100));
    EXPECT_EQ(SendMessageA(bar, PBM_GETRANGE, FALSE, 0), 200);
    EXPECT_EQ(SendMessageA(bar, PBM_STEPIT, 0, 0), 0);
    EXPECT_EQ(SendMessageA(bar, PBM_DELTAPOS, 5, 0), 10);
    EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 15);
    InvalidateRect(bar, nullptr, FALSE);
    EXPECT_EQ(Screen(), before);
    // The painted copy is unchanged too: the next answers are ours.
    EXPECT_EQ(SendMessageA(bar, PBM_SETPOS, 60, 0), 50);
    EXPECT_EQ(SendMessageA(bar, PBM_SETRANGE32, 0, 100), 0x00640000);
}

TEST_F(ProgressBar, SecondSkinKeepsTheDefaultLookAndImagesPaintOnAFreshBar) {
    WriteSolidBmp(dir.File("back.bmp"), 40, 10, RGB(255, 0, 0));
    WriteSolidBmp(dir.File("fill.bmp"), 40, 10, RGB(0, 0, 255));
    Take("InitProgress");
    Take("SetProgressSkin", {dir.File("fill.bmp"), dir.File("back.bmp")});
    SendMessageA(bar, PBM_SETPOS, 50, 0);
    std::vector<COLORREF> pixels = Screen();
    EXPECT_EQ(GreenColumns(pixels, 4), 100);
    EXPECT_EQ(pixels[12 * 200 + 150], RGB(0xC6, 0xC6, 0xC6));

    DestroyWindow(bar);
    bar = CreateWindowExA(0, PROGRESS_CLASSA, "", WS_CHILD | WS_VISIBLE, 20, 20, 200, 24, parent, nullptr, nullptr,
                          nullptr);
    Take("SetProgressSkin", {dir.File("fill.bmp"), dir.File("back.bmp")});
    SendMessageA(bar, PBM_SETPOS, 50, 0);
    pixels = Screen();
    EXPECT_EQ(pixels[4 * 200 + 150], RGB(255, 0, 0));
    EXPECT_EQ(pixels[4 * 200 + 50], RGB(0, 0, 255));
}

}  // namespace
