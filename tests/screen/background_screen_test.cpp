// The installer background on a real framed window, and dragging the
// installer window by a skinned page.
#include <gtest/gtest.h>
#include "support/ImageFiles.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"
#include "support/WaitUntil.h"
#include "support/Xdo.h"

namespace {

const COLORREF kQuads[4] = {RGB(220, 0, 0), RGB(0, 200, 0), RGB(0, 0, 210), RGB(230, 230, 0)};

COLORREF WindowPixel(HWND window, int x, int y) {
    HDC dc = GetDC(window);
    COLORREF p = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return p;
}

struct BackgroundScreen : ::testing::Test {
    TempDir dir;
    PluginHost host;
    void SetUp() override { host.Call("DllInitalize"); }
    void TearDown() override { host.Call("DllUnInitalize"); }
    std::string Skin(HWND installer, HWND window, const std::string& path) {
        host.Args({HandleText(window), path});
        host.Call("InitBkSkin", installer);
        return host.Pop();
    }
};

TEST_F(BackgroundScreen, AFramedWindowShowsTheImageAtItsOuterSize) {
    HWND installer = MakeTopWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 400, 300, "installer");
    RECT client;
    GetClientRect(installer, &client);
    ASSERT_LT(client.bottom, 280);
    // 400 x 300 pixels drawn at 400 x 300: no scaling, so the edges are exact.
    dir.Write("back.bmp", QuadrantBmp(400, 300, kQuads));
    EXPECT_EQ(Skin(installer, installer, dir.File("back.bmp")), "sucess");
    InvalidateRect(installer, nullptr, TRUE);
    UpdateWindow(installer);
    WaitUntil([&] { return Painted(installer); });
    EXPECT_EQ(WindowPixel(installer, 5, 5), kQuads[0]);
    EXPECT_EQ(WindowPixel(installer, 199, 149), kQuads[0]);
    EXPECT_EQ(WindowPixel(installer, 200, 149), kQuads[1]);
    EXPECT_EQ(WindowPixel(installer, 199, 150), kQuads[2]);
    EXPECT_EQ(WindowPixel(installer, client.right - 1, client.bottom - 1), kQuads[3]);

    // The next paint reads the file again.
    const COLORREF other[4] = {RGB(9, 99, 199), RGB(9, 99, 199), RGB(9, 99, 199), RGB(9, 99, 199)};
    dir.Write("back.bmp", QuadrantBmp(400, 300, other));
    InvalidateRect(installer, nullptr, TRUE);
    UpdateWindow(installer);
    WaitUntil([&] { return Painted(installer); });
    EXPECT_EQ(WindowPixel(installer, 5, 5), RGB(9, 99, 199));
    DestroyWindow(installer);
}

TEST_F(BackgroundScreen, WithoutALoadableImageTheWindowShowsItsStockLookWhole) {
    // The stock look of this window class is its grey class brush.
    const COLORREF stock = RGB(128, 128, 128);
    HWND window = MakeTopWindow(WS_POPUP | WS_VISIBLE, 60, 60, 200, 150, "installer");
    std::string path = dir.File("back.bmp");
    dir.Write("back.bmp", QuadrantBmp(200, 150, kQuads));
    EXPECT_EQ(Skin(window, window, path), "sucess");
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
    WaitUntil([&] { return Painted(window); });
    ASSERT_EQ(WindowPixel(window, 150, 120), kQuads[3]);
    // Gone between paints, and only a corner asks for a paint: the whole
    // window goes back to its own look, nothing of the picture stays.
    DeleteFileA(path.c_str());
    RECT corner = {0, 0, 10, 10};
    InvalidateRect(window, &corner, FALSE);
    UpdateWindow(window);
    WaitUntil([&] { return Painted(window); });
    EXPECT_EQ(WindowPixel(window, 5, 5), stock);
    EXPECT_EQ(WindowPixel(window, 150, 120), stock);
    EXPECT_EQ(WindowPixel(window, 199, 149), stock);
    // Back on disk: the next paint shows it again.
    dir.Write("back.bmp", QuadrantBmp(200, 150, kQuads));
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
    WaitUntil([&] { return Painted(window); });
    EXPECT_EQ(WindowPixel(window, 150, 120), kQuads[3]);
    DestroyWindow(window);
}

TEST_F(BackgroundScreen, PressingASkinnedPageDragsTheInstallerWindow) {
    HWND installer = MakeTopWindow(WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, "installer");
    HWND page = CreateWindowExA(0, "PomerelTestTop", "", WS_CHILD | WS_VISIBLE, 20, 20, 200, 120, installer,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
    HWND other = MakeTopWindow(WS_POPUP | WS_VISIBLE, 600, 500, 50, 50, "other");
    dir.Write("back.bmp", QuadrantBmp(40, 40, kQuads));
    // The window that moves is the one the skinned window lies in, whichever
    // installer window the latest call named.
    EXPECT_EQ(Skin(other, page, dir.File("back.bmp")), "sucess");
    HWND otherPage = CreateWindowExA(0, "PomerelTestTop", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, other, nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
    EXPECT_EQ(Skin(installer, otherPage, dir.File("back.bmp")), "sucess");
    SetForegroundWindow(installer);
    WaitUntil([&] { return Painted(installer) && Painted(other); });
    RECT before, after, otherBefore, otherAfter;
    GetWindowRect(installer, &before);
    GetWindowRect(other, &otherBefore);
    POINT start = WindowCentre(page);
    DragWindow(installer, start.x, start.y);
    GetWindowRect(installer, &after);
    GetWindowRect(other, &otherAfter);
    EXPECT_EQ(after.left - before.left, 60);
    EXPECT_EQ(after.top - before.top, 40);
    EXPECT_EQ(otherAfter.left, otherBefore.left);
    // The other page's press moves its own window, not the latest call's.
    before = after;
    otherBefore = otherAfter;
    SetForegroundWindow(other);
    start = WindowCentre(otherPage);
    DragWindow(other, start.x, start.y);
    GetWindowRect(installer, &after);
    GetWindowRect(other, &otherAfter);
    EXPECT_EQ(otherAfter.left - otherBefore.left, 60);
    EXPECT_EQ(otherAfter.top - otherBefore.top, 40);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    DestroyWindow(installer);
    DestroyWindow(other);
}

}  // namespace
