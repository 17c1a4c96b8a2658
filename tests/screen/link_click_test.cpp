// A link on a real window, clicked with the real mouse: what the installer's
// ExecuteCodeSegment receives, what reaches the control, and the colours.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "support/Dib.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"
#include "support/WaitUntil.h"
#include "support/Xdo.h"

namespace {

struct Recorder {
    static std::vector<std::pair<int, HWND>> calls;
    static int upsAtCall;
    static int ups;  // button releases that reached the static's own procedure
    static WNDPROC staticProc;
    static int __stdcall Execute(int position, HWND window) {
        calls.push_back({position, window});
        upsAtCall = ups;
        return 0;
    }
    static HWND destroyOnCall;
    static int __stdcall ExecuteAndDestroy(int position, HWND window) {
        Execute(position, window);
        DestroyWindow(destroyOnCall);  // as a script that changes the page does
        return 0;
    }
    static LRESULT CALLBACK Counting(HWND h, UINT m, WPARAM w, LPARAM l) {
        if (m == WM_LBUTTONUP) ++ups;
        return CallWindowProcA(staticProc, h, m, w, l);
    }
};
std::vector<std::pair<int, HWND>> Recorder::calls;
int Recorder::upsAtCall = -1;
int Recorder::ups = 0;
WNDPROC Recorder::staticProc = nullptr;
HWND Recorder::destroyOnCall = nullptr;

struct LinkClick : ::testing::Test {
    TempDir dir;
    PluginHost host;
    ExtraParameters extra = {};
    HWND parent = nullptr, link = nullptr;
    RECT r = {};

    void SetUp() override {
        Recorder::calls.clear();
        Recorder::ups = 0;
        Recorder::upsAtCall = -1;
        extra.ExecuteCodeSegment = Recorder::Execute;
        host.Call("DllInitalize", nullptr, &extra);
        parent = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 100, 100, 300, 120, nullptr, nullptr,
                                 nullptr, nullptr);
        link = CreateWindowExA(0, "STATIC", "Visit the site", WS_CHILD | WS_VISIBLE | SS_NOTIFY, 40, 40, 120, 24,
                               parent, nullptr, nullptr, nullptr);
        HFONT font = CreateFontA(-18, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0,
                                 "Tahoma");
        SendMessageA(link, WM_SETFONT, (WPARAM)font, 0);
        Recorder::staticProc = (WNDPROC)SetWindowLongA(link, GWL_WNDPROC, (LONG)Recorder::Counting);
        GetWindowRect(link, &r);
        // Start from an active window, the mouse away from the link.
        MoveMouse(110, 110);
        MouseDown();
        MouseUp();
        MoveMouse(20, 20);
    }
    void TearDown() override {
        MoveMouse(20, 20);
        DestroyWindow(parent);
        host.Call("DllUnInitalize", nullptr, &extra);
        EXPECT_EQ(dir.Read("dumpfile.txt"), "");
    }
    void MakeLink(const std::string& address, ExtraParameters* record) {
        host.Args({HandleText(link), address});
        host.Call("Link", nullptr, record);
        EXPECT_EQ(host.Depth(), 0u);
    }
    // Press inside, move to (x, y), release there; one xdotool call a step
    // (chained in one call, the release came in after the next press). Each
    // step is taken before the next.
    void Drag(int x, int y) {
        int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
        MoveMouse(cx, cy);
        MouseDown();
        MoveMouse(x, y);
        MouseUp();
    }
    void ClickInside() { Drag((r.left + r.right) / 2, (r.top + r.bottom) / 2); }
    int ColourCount(COLORREF color) {
        int w = r.right - r.left, h = r.bottom - r.top;
        Dib dib(w, h);
        HDC dc = GetDC(link);
        BitBlt(dib.dc, 0, 0, w, h, dc, 0, 0, SRCCOPY);
        ReleaseDC(link, dc);
        return dib.Count(color, 0, 0, w, h);
    }
};

TEST_F(LinkClick, PressAndReleaseInsideRunsTheFunctionOnceThenForwards) {
    MakeLink("12", &extra);
    ClickInside();
    ASSERT_EQ(Recorder::calls.size(), 1u);
    EXPECT_EQ(Recorder::calls[0].first, 11);
    EXPECT_EQ(Recorder::calls[0].second, nullptr);
    EXPECT_EQ(Recorder::upsAtCall, 0) << "the function runs before the release is forwarded";
    EXPECT_EQ(Recorder::ups, 1);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(LinkClick, ReleaseOutsideRunsNothingAndIsNotForwarded) {
    MakeLink("12", &extra);
    Drag(r.right + 30, r.bottom + 30);
    EXPECT_TRUE(Recorder::calls.empty());
    EXPECT_EQ(Recorder::ups, 0);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(LinkClick, TheLastPixelIsInsideAndTheColumnRightOfItIsNot) {
    // As the system button judges a release: by the client area.
    MakeLink("3", &extra);
    Drag(r.right - 1, (r.top + r.bottom) / 2);
    Drag((r.left + r.right) / 2, r.bottom - 1);
    Drag(r.right, (r.top + r.bottom) / 2);
    Drag((r.left + r.right) / 2, r.bottom);
    ASSERT_EQ(Recorder::calls.size(), 2u);
    EXPECT_EQ(Recorder::calls[1].first, 2);
    EXPECT_EQ(Recorder::ups, 2);
}

TEST_F(LinkClick, AReleaseWhosePressWasOnAnotherControlRunsNothing) {
    // A page change between press and release puts a new link under the
    // cursor: the release lands on it.
    MakeLink("6", &extra);
    HWND other = CreateWindowExA(0, "STATIC", "Press", WS_CHILD | WS_VISIBLE | SS_NOTIFY, 40, 80, 120, 24, parent,
                                 nullptr, nullptr, nullptr);
    RECT o;
    GetWindowRect(other, &o);
    MoveMouse((o.left + o.right) / 2, (o.top + o.bottom) / 2);
    MouseDown();
    SetCapture(other);
    MoveMouse((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    DestroyWindow(other);  // the release now goes to the window under the cursor
    MouseUp();
    EXPECT_TRUE(Recorder::calls.empty());
    ClickInside();
    EXPECT_EQ(Recorder::calls.size(), 1u);
}

TEST_F(LinkClick, AddressZeroOrNoRecordRunsNothing) {
    MakeLink("0", &extra);
    ClickInside();
    EXPECT_TRUE(Recorder::calls.empty());
    EXPECT_EQ(Recorder::ups, 1);  // still a release inside: forwarded

    HWND second = CreateWindowExA(0, "STATIC", "Other", WS_CHILD | WS_VISIBLE | SS_NOTIFY, 40, 80, 120, 24, parent,
                                  nullptr, nullptr, nullptr);
    host.Args({HandleText(second), "5"});
    host.Call("Link", nullptr, nullptr);
    GetWindowRect(second, &r);
    ClickInside();
    EXPECT_TRUE(Recorder::calls.empty());
}

TEST_F(LinkClick, SecondLinkKeepsTheFirstFunction) {
    ExtraParameters other = {};
    other.ExecuteCodeSegment = Recorder::Execute;
    MakeLink("7", &extra);
    MakeLink("9", &other);
    ClickInside();
    ASSERT_EQ(Recorder::calls.size(), 1u);
    EXPECT_EQ(Recorder::calls[0].first, 6);
}

TEST_F(LinkClick, FunctionThatDestroysTheLinkEndsTheClickCleanly) {
    ExtraParameters destroying = {};
    destroying.ExecuteCodeSegment = Recorder::ExecuteAndDestroy;
    Recorder::destroyOnCall = parent;
    MakeLink("4", &destroying);
    ClickInside();
    EXPECT_FALSE(IsWindow(link));
    ASSERT_EQ(Recorder::calls.size(), 1u);
    EXPECT_EQ(Recorder::calls[0].first, 3);
    EXPECT_EQ(Recorder::ups, 0);  // the window was gone: nothing to forward to
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(LinkClick, ColoursFollowTheMouseFocusAndEnabling) {
    const COLORREF normal = RGB(54, 127, 186), hover = RGB(87, 180, 255), pressed = RGB(32, 87, 131),
                   focused = RGB(52, 127, 186), grey = RGB(189, 189, 189);
    MakeLink("0", &extra);
    InvalidateRect(link, nullptr, FALSE);
    UpdateWindow(link);
    EXPECT_GT(ColourCount(normal), 40);
    POINT c = WindowCentre(link);
    MoveMouse(c.x, c.y);
    // Wine may still hold the cursor at its old place when the link starts
    // tracking it, and post a leave before the next move brings hover back.
    WaitUntil([&] { return ColourCount(hover) > 40; });
    EXPECT_GT(ColourCount(hover), 40);
    ClickInside();  // stays pressed while the cursor is over it
    EXPECT_GT(ColourCount(pressed), 40);
    MoveMouse(20, 20);  // left: not hovered, not pressed, still focused
    WaitUntil([&] { return ColourCount(focused) > 40; });
    EXPECT_GT(ColourCount(focused), 40);
    EXPECT_EQ(ColourCount(pressed), 0);
    MoveMouse(c.x, c.y);
    SendMessageA(link, WM_LBUTTONDOWN, MK_LBUTTON, 0);  // hovered and pressed
    SendMessageA(link, WM_ENABLE, FALSE, 0);
    EXPECT_GT(ColourCount(grey), 40);
    EXPECT_EQ(ColourCount(pressed), 0);
    EXPECT_EQ(ColourCount(hover), 0);
    ReleaseCapture();
}

}  // namespace
