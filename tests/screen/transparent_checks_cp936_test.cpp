// Chinese captions, as an installer writes them in code page 936, on check
// boxes and radio buttons drawn over a painted page: ticks and unticks by
// the real mouse and by messages leave each control exactly as it first
// painted, its text no bolder than before.
#include <gtest/gtest.h>
#include <windows.h>
#include <vector>
#include "support/GdiplusSession.h"
#include "support/ImageFiles.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"
#include "support/WaitUntil.h"
#include "support/Xdo.h"

namespace {

const int kPageW = 300, kPageH = 160;

COLORREF PagePixel(int x, int y) { return RGB(30 + x * 150 / kPageW, 40 + y * 120 / kPageH, 90); }

INT_PTR CALLBACK PageProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// The control's client area as the screen shows it, one COLORREF a pixel.
std::vector<COLORREF> Shown(HWND window) {
    PumpFor(30);
    RECT r;
    GetClientRect(window, &r);
    std::vector<COLORREF> pixels;
    HDC dc = GetDC(window);
    for (int y = 0; y < r.bottom; ++y)
        for (int x = 0; x < r.right; ++x) pixels.push_back(GetPixel(dc, x, y));
    ReleaseDC(window, dc);
    return pixels;
}

int Differing(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

// 桌面快捷方式 (desktop shortcut), 典型安装 (typical), 完全安装 (full)
const char* const kCaptions[] = {
    "\xD7\xC0\xC3\xE6\xBF\xEC\xBD\xDD\xB7\xBD\xCA\xBD",
    "\xB5\xE4\xD0\xCD\xB0\xB2\xD7\xB0",
    "\xCD\xEA\xC8\xAB\xB0\xB2\xD7\xB0",
};

TEST(TransparentChecksCp936, TicksAndUnticksLeaveChineseCaptionsAsTheyFirstPainted) {
    ASSERT_EQ(GetACP(), 936u);
    GdiplusSession gdiplus;
    TempDir dir;
    PluginHost host;
    dir.Write("page.bmp", BmpBytes(kPageW, kPageH, PagePixel));
    host.Call("DllInitalize");
    HWND page = MakePageDialog(PageProc, 100, 80, kPageW, kPageH);
    host.Args({HandleText(page), dir.File("page.bmp")});
    host.Call("InitBkSkin", page);
    host.Pop();
    HWND controls[3] = {
        MakeChild(page, "BUTTON", kCaptions[0], BS_AUTOCHECKBOX | WS_TABSTOP, 10, 10, 180, 22, 101),
        MakeChild(page, "BUTTON", kCaptions[1], BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 10, 50, 180, 22, 102),
        MakeChild(page, "BUTTON", kCaptions[2], BS_AUTORADIOBUTTON, 10, 90, 180, 22, 103),
    };
    HWND ok = MakeChild(page, "BUTTON", "OK", BS_PUSHBUTTON | WS_TABSTOP, 200, 120, 80, 26, 104);
    SendMessageA(controls[1], BM_SETCHECK, BST_CHECKED, 0);
    for (HWND control : controls) {
        host.Args({HandleText(control), "FFFFFF"});
        host.Call("SetTransparent");
        EXPECT_EQ(host.Pop(), "sucess");
    }
    SetForegroundWindow(page);
    SetFocus(ok);
    PumpFor(200);
    std::vector<COLORREF> first[3];
    for (int i = 0; i < 3; ++i) first[i] = Shown(controls[i]);
    int white = 0;
    for (COLORREF c : first[0]) white += c == RGB(255, 255, 255);
    EXPECT_GT(white, 20) << "the caption in the author's colour";

    auto expectAsFirst = [&](const char* after) {
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Differing(Shown(controls[i]), first[i]), 0) << i << " after " << after;
    };
    for (int round = 0; round < 5; ++round) {
        SendMessageA(controls[0], BM_SETCHECK, BST_CHECKED, 0);
        EXPECT_GT(Differing(Shown(controls[0]), first[0]), 0) << "the tick shows";
        SendMessageA(controls[0], BM_SETCHECK, BST_UNCHECKED, 0);
        expectAsFirst("a tick and untick");
    }
    // The real mouse on the box twice, then the other radio and back.
    POINT box = WindowCentre(controls[0]);
    for (int click = 0; click < 2; ++click) {
        MoveMouse(box.x + click, box.y);
        MouseDown();
        MouseUp();
        EXPECT_TRUE(WaitUntil([&] {
            return SendMessageA(controls[0], BM_GETCHECK, 0, 0) == (click == 0 ? BST_CHECKED : BST_UNCHECKED);
        }));
    }
    SendMessageA(controls[2], BM_CLICK, 0, 0);
    SendMessageA(controls[1], BM_CLICK, 0, 0);
    MoveMouse(5, 5);
    // The focus rectangle goes with the focus.
    SetFocus(ok);
    PumpFor(200);
    expectAsFirst("clicks and a radio there and back");

    DestroyWindow(page);
    host.Call("DllUnInitalize");
}

}  // namespace
