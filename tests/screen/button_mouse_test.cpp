// A skinned push button under the real mouse: its frames follow hover, leave,
// press and drag, and the parent gets exactly one click per click inside.
#include <gtest/gtest.h>
#include "support/ImageFiles.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"
#include "support/WaitUntil.h"
#include "support/Xdo.h"

namespace {

const COLORREF kFrames[5] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 180), RGB(120, 120, 0), RGB(0, 110, 110)};
int g_clicks = 0;

LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && LOWORD(wParam) == 100 && HIWORD(wParam) == BN_CLICKED) ++g_clicks;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND MakeParent() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ParentProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = (HBRUSH)GetStockObject(GRAY_BRUSH);
    wc.lpszClassName = "PomerelClickCounter";
    RegisterClassA(&wc);
    return CreateWindowExA(0, wc.lpszClassName, "clicks", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr,
                           nullptr, wc.hInstance, nullptr);
}

// The frame the button shows now, read from the screen; -1 for none of them.
int ShownFrame(HWND button) {
    HDC dc = GetDC(button);
    COLORREF p = GetPixel(dc, 3, 3);
    ReleaseDC(button, dc);
    for (int f = 0; f < 5; ++f)
        if (p == kFrames[f]) return f;
    return -1;
}

// The frame shown once it is `frame` (what is shown at the limit otherwise).
int FrameOnce(HWND button, int frame) {
    int shown = -1;
    WaitUntil([&] { return (shown = ShownFrame(button)) == frame; });
    return shown;
}

// The frame shown once it is one of the five and not `frame`.
int FrameOnceNot(HWND button, int frame) {
    int shown = -1;
    WaitUntil([&] { return (shown = ShownFrame(button)) != frame && shown != -1; });
    return shown;
}

// A skinned button on its own parent, painted once with the mouse away;
// with `skin` false the stock button, the reference.
struct SkinnedButton {
    TempDir dir;
    PluginHost host;
    HWND parent, button;
    explicit SkinnedButton(const char* caption, bool skin = true) {
        dir.Write("sprite.bmp", SpriteBmp(80, 24, kFrames));
        host.Call("DllInitalize");
        parent = MakeParent();
        button = MakeChild(parent, "BUTTON", caption, BS_PUSHBUTTON, 50, 50, 80, 30);
        host.Args({HandleText(button), dir.File("sprite.bmp")});
        if (skin) host.Call("SetBtnSkin");
        SetForegroundWindow(parent);
        MoveMouse(10, 10);
        InvalidateRect(button, nullptr, FALSE);
        UpdateWindow(button);
    }
    ~SkinnedButton() {
        DestroyWindow(parent);
        host.Call("DllUnInitalize");
    }
};

TEST(ButtonMouse, FramesFollowTheMouseAndOnlyAReleaseInsideClicks) {
    SkinnedButton skinned("Go");
    HWND button = skinned.button;
    EXPECT_EQ(skinned.host.Depth(), 0u);
    EXPECT_EQ(FrameOnce(button, 0), 0);

    POINT inside = WindowCentre(button);
    RECT r;
    GetWindowRect(button, &r);
    POINT outside = {r.right + 40, inside.y};
    MoveMouse(inside.x, inside.y);
    EXPECT_EQ(FrameOnce(button, 1), 1) << "hover";
    MoveMouse(outside.x, outside.y);
    EXPECT_EQ(FrameOnce(button, 0), 0) << "left";

    MoveMouse(inside.x, inside.y);
    MouseDown();
    EXPECT_EQ(FrameOnce(button, 2), 2) << "pressed";
    MoveMouse(outside.x, outside.y);
    int dragged = FrameOnceNot(button, 2);
    EXPECT_NE(dragged, 2) << "dragged out";
    EXPECT_NE(dragged, -1);
    MoveMouse(inside.x, inside.y);
    EXPECT_EQ(FrameOnce(button, 2), 2) << "dragged back in";
    // The column just right of the window and the row just below still count
    // as inside (MoveMouse waits until the button saw the pointer there).
    MoveMouse(r.right, inside.y);
    EXPECT_EQ(ShownFrame(button), 2) << "one column right";
    MoveMouse(r.right + 1, inside.y);
    EXPECT_NE(FrameOnceNot(button, 2), 2) << "two columns right";
    MoveMouse(inside.x, r.bottom);
    EXPECT_EQ(FrameOnce(button, 2), 2) << "one row below";
    MoveMouse(r.left - 1, inside.y);
    EXPECT_NE(FrameOnceNot(button, 2), 2) << "one column left";
    MoveMouse(outside.x, outside.y);
    MouseUp();
    EXPECT_EQ(g_clicks, 0) << "released outside";
    EXPECT_NE(FrameOnceNot(button, 2), 2);

    MoveMouse(inside.x, inside.y);
    MouseDown();
    MouseUp();
    EXPECT_EQ(g_clicks, 1) << "released inside";
    EXPECT_EQ(FrameOnce(button, 1), 1) << "hovered after the click";
    MoveMouse(outside.x, outside.y);
    EXPECT_EQ(FrameOnce(button, 4), 4) << "focused after the click";
}

TEST(ButtonMouse, ANewCaptionOrStyleKeepsTheSkin) {
    // The installer renames its Next button on the way ("Install", "Finish")
    // and moves the default style between buttons.
    SkinnedButton skinned("Next");
    HWND button = skinned.button;
    ASSERT_EQ(FrameOnce(button, 0), 0);
    SetWindowTextA(button, "Finish");
    EXPECT_EQ(ShownFrame(button), 0) << "after WM_SETTEXT";
    char text[16];
    GetWindowTextA(button, text, sizeof(text));
    EXPECT_STREQ(text, "Finish");
    SendMessageA(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    EXPECT_EQ(ShownFrame(button), 0) << "after BM_SETSTYLE";
    EXPECT_EQ(GetWindowLongA(button, GWL_STYLE) & 0x0F, BS_DEFPUSHBUTTON);
}

}  // namespace

namespace {

TEST(ButtonMouse, ScriptedClicksAndSpaceGiveOneClickEachWhereverTheCursorIs) {
    // The stock button first: the skinned one must give the same clicks.
    for (bool skin : {false, true}) {
        SCOPED_TRACE(skin ? "skinned button" : "stock button");
        SkinnedButton skinned("&Go", skin);
        HWND button = skinned.button;
        RECT r;
        GetWindowRect(button, &r);
        MoveMouse(r.right + 60, r.bottom + 60);  // the real cursor far from it
        g_clicks = 0;
        // Both sent: the clicks they give are counted when they return.
        SendMessageA(button, BM_CLICK, 0, 0);
        EXPECT_EQ(g_clicks, 1) << "BM_CLICK";
        // A release whose press was on some other control: nothing.
        SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        EXPECT_EQ(g_clicks, 1) << "a release without a press";
        SetFocus(button);
        Xdo("key space");
        WaitUntil([] { return g_clicks == 2; });
        EXPECT_EQ(g_clicks, 2) << "Space on the focused button";
        // A real press inside and a real release outside: no click.
        POINT c = WindowCentre(button);
        MoveMouse(c.x, c.y);
        MouseDown();
        MoveMouse(r.right + 60, c.y);
        MouseUp();
        EXPECT_EQ(g_clicks, 2) << "released outside";
        if (skin) EXPECT_EQ(FrameOnce(button, 4), 4) << "focused, not pressed";
    }
}

}  // namespace
