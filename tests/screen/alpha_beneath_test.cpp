// A skinned button whose frames have alpha (a pill with a soft edge and a
// half-transparent body), over a skinned page, a plain dialog and a window
// that paints itself: every paint shows what lies beneath it, so hovers, a
// press, a new caption and disable/enable give the first paint's pixels again.
#include <gtest/gtest.h>
#include <math.h>
#include <string>
#include "support/Dib.h"
#include "support/GdiplusSession.h"
#include "support/ImageFiles.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"
#include "support/WaitUntil.h"
#include "support/WindowPixels.h"
#include "support/Xdo.h"

namespace {

// Builds a window with a skinned, partly transparent button in it, drives the button through its
// states and compares captured pixels with colours computed from the same formulas that made the
// images. Scene sets up and tears down the parent, the page skin where there is one, and the
// button; Look waits for a state to appear and captures it, and ExpectLook checks the capture at
// chosen points. Later captures of a state must equal its first one exactly, so paint piling up on
// earlier paint fails. A separate test destroys the button from within its own painting.
const int kX = 40, kY = 40, kW = 120, kH = 36;
const float kR = kH / 2.0f;
// Normal, hover, pressed, disabled, focused.
const COLORREF kFrames[5] = {RGB(230, 40, 40), RGB(40, 220, 60), RGB(40, 60, 230), RGB(150, 150, 150),
                             RGB(230, 200, 40)};
const int kBodyAlpha = 128;
const COLORREF kDialogColor = RGB(60, 70, 50);

// The pill: nothing outside it, an edge 5 pixels wide fading out, a body at
// half alpha.
int PillAlpha(int x, int y) {
    // Distance is taken from the pixel's centre to the line between the two cap centres, x 18 to
    // 102 at y 18. Pixel (60, 6) is 11.5 away and gets the body's 128; (60, 0) is 17.5 away, in
    // the edge, and gets 230 * 0.5 / 5 = 23; (1, 1) is over 23 away and gets 0.
    float px = x + 0.5f, py = y + 0.5f;
    float cx = px < kR ? kR : px > kW - kR ? kW - kR : px;
    float d = hypotf(px - cx, py - kR);
    if (d >= kR) return 0;
    if (d > kR - 5) return (int)(230 * (kR - d) / 5);
    return kBodyAlpha;
}

// Over the 300 by 160 page no channel passes 255, and neighbouring pixels differ in blue, so a
// background copied from the wrong offset shows up.
COLORREF PageColor(int x, int y) { return RGB(20 + x / 3, 40 + y / 2, 90 + (x + y) % 60); }
COLORREF CheckerColor(int x, int y) { return (x / 10 + y / 10) & 1 ? RGB(90, 100, 110) : RGB(30, 30, 30); }

LRESULT CALLBACK CheckerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND) {
        RECT client;
        GetClientRect(hwnd, &client);
        // Cells start at multiples of 10, so the colour at a cell's corner is the one CheckerColor
        // gives for every pixel in it. Beneath relies on that.
        for (int y = 0; y < client.bottom; y += 10)
            for (int x = 0; x < client.right; x += 10) {
                RECT cell = {x, y, x + 10, y + 10};
                HBRUSH brush = CreateSolidBrush(CheckerColor(x, y));
                FillRect((HDC)wParam, &cell, brush);
                DeleteObject(brush);
            }
        return 1;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// The system does not free a brush returned for WM_CTLCOLORDLG, so one is made and kept rather
// than one per message.
HBRUSH DialogBrush() {
    static HBRUSH brush = CreateSolidBrush(kDialogColor);
    return brush;
}

INT_PTR CALLBACK PlainDialogProc(HWND, UINT message, WPARAM, LPARAM) {
    // For this message a dialog procedure returns the brush itself, not TRUE with a separate
    // result.
    if (message == WM_CTLCOLORDLG) return (INT_PTR)DialogBrush();
    return 0;
}

// The order matters: ParentName uses the value as an index into its names.
enum ParentKind { SkinnedPage, PlainDialog, PaintingWindow };

struct Scene {
    ParentKind kind;
    TempDir dir;
    PluginHost host;
    HWND parent = nullptr, button = nullptr, other = nullptr;

    explicit Scene(ParentKind kind_) : kind(kind_) {
        GdiplusSession gdiplus;
        // The five frames are stacked top to bottom: row 80 is row 8 of frame 2, the pressed one.
        // A COLORREF holds red in its lowest byte and the PNG pixel holds blue there, so the
        // channels are repacked one by one.
        EXPECT_TRUE(WriteArgbPng(dir.File("pill.png"), kW, kH * 5, [](int x, int y) -> DWORD {
            COLORREF c = kFrames[y / kH];
            return (DWORD)PillAlpha(x, y % kH) << 24 | GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
        }));
        dir.Write("page.bmp", BmpBytes(300, 160, PageColor));
        host.Call("DllInitalize");
        if (kind == PlainDialog) {
            parent = MakePageDialog(PlainDialogProc, 0, 0, 300, 160);
        } else if (kind == PaintingWindow) {
            WNDCLASSA wc = {};
            wc.lpfnWndProc = CheckerProc;
            wc.hInstance = GetModuleHandleA(nullptr);
            wc.lpszClassName = "PomerelChecker";
            RegisterClassA(&wc);
            parent = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 160, nullptr, nullptr,
                                     wc.hInstance, nullptr);
        } else {
            parent = MakeTopWindow(WS_POPUP | WS_VISIBLE, 0, 0, 300, 160);
        }
        button = MakeChild(parent, "BUTTON", "Next >", BS_PUSHBUTTON | WS_TABSTOP, kX, kY, kW, kH, 100);
        other = MakeChild(parent, "BUTTON", "Other", BS_PUSHBUTTON | WS_TABSTOP, 220, 120, 60, 24, 101);
        SetForegroundWindow(parent);
        // This point lies outside both buttons, so the first paint is not a hover.
        MoveMouse(250, 20);
        WaitUntil([&] { return Painted(parent); });
        if (kind == SkinnedPage) {
            host.Args({HandleText(parent), dir.File("page.bmp")});
            host.Call("InitBkSkin", parent);
            // Popping the answer also empties the stack, which the test checks at its end.
            EXPECT_EQ(host.Pop(), "sucess");
        }
        host.Args({HandleText(button), dir.File("pill.png")});
        host.Call("SetBtnSkin");
        // With the focus on the other button the skinned one shows its normal frame, not the
        // focused one.
        SetFocus(other);
        RepaintNow(parent);
    }
    ~Scene() {
        // This destroys both buttons too, while the plug-in is still initialised.
        DestroyWindow(parent);
        host.Call("DllUnInitalize");
    }

    // What lies beneath the button's pixel (x, y).
    COLORREF Beneath(int x, int y) const {
        if (kind == PlainDialog) return kDialogColor;
        if (kind == PaintingWindow) return CheckerColor(kX + x, kY + y);
        return PageColor(kX + x, kY + y);
    }
    COLORREF Blend(COLORREF frame, int x, int y) const {
        COLORREF b = Beneath(x, y);
        // Adding 127 rounds to the nearest value. Red 230 over the dialog's 60 gives (29440 + 7620
        // + 127) / 255 = 145. Blended a second time over that result it would be 188, which is how
        // a paint that did not start from a fresh background is told apart.
        auto mix = [](int f, int g) { return (f * kBodyAlpha + g * (255 - kBodyAlpha) + 127) / 255; };
        return RGB(mix(GetRValue(frame), GetRValue(b)), mix(GetGValue(frame), GetGValue(b)),
                   mix(GetBValue(frame), GetBValue(b)));
    }
    // The button's pixels once its body above the caption shows `frame`
    // blended once over what lies beneath (or as they are at the limit).
    WindowImage Look(COLORREF frame) const {
        // The probed pixel (60, 6) is in the half-transparent body. Running out of time is not
        // reported here; the caller's comparison of the capture has to catch it.
        WaitUntil([&] { return ColorDistance(WindowPixel(button, kW / 2, 6), Blend(frame, kW / 2, 6)) <= 3; },
                  3000);
        return CaptureWindow(button);
    }
    // Outside the pill what lies beneath, exactly; the body the frame's
    // colour at half alpha over it.
    void ExpectLook(const WindowImage& image, COLORREF frame, const char* step) const {
        const POINT outside[] = {{1, 1}, {kW - 2, 1}, {1, kH - 2}, {kW - 2, kH - 2}};
        // Alpha is 0 at these corners, so no rounding is involved and the match must be exact. The
        // index takes the capture to be kW pixels wide.
        for (POINT p : outside)
            EXPECT_EQ(image.pixels[p.y * kW + p.x], Beneath(p.x, p.y)) << step << ", outside the pill at " << p.x
                                                                        << "," << p.y;
        // All four points have the body's alpha: one above and one below the caption, and one near
        // the centre of each cap. The tolerance of 3 leaves room for rounding in the blend.
        const POINT body[] = {{kW / 2, 6}, {kW / 2, kH - 7}, {kH / 2, kH / 2}, {kW - kH / 2, kH / 2}};
        for (POINT p : body)
            EXPECT_LE(ColorDistance(image.pixels[p.y * kW + p.x], Blend(frame, p.x, p.y)), 3)
                << step << ", the body at " << p.x << "," << p.y;
    }
    POINT Inside() const { return WindowCentre(button); }
    POINT Away() const {
        POINT p = {250, 20};
        ClientToScreen(parent, &p);
        return p;
    }
};

// Pixels that differ off the focus rectangle a stock button draws 3 pixels
// inside its edge.
int OffFocusRing(const WindowImage& a, const WindowImage& b) {
    if (a.width != b.width || a.height != b.height) return -1;
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            bool inside = x >= 3 && x < a.width - 3 && y >= 3 && y < a.height - 3;
            bool ring = inside && (x == 3 || x == a.width - 4 || y == 3 || y == a.height - 4);
            n += !ring && a.pixels[y * a.width + x] != b.pixels[y * b.width + x];
        }
    return n;
}

struct AlphaBeneath : ::testing::TestWithParam<ParentKind> {};

TEST_P(AlphaBeneath, HoversPressesTextChangesAndDisablingGiveTheFirstPaintAgain) {
    Scene s(GetParam());
    WindowImage first = s.Look(kFrames[0]);
    s.ExpectLook(first, kFrames[0], "first paint");

    POINT in = s.Inside(), away = s.Away();
    MoveMouse(in.x, in.y);
    WindowImage hover = s.Look(kFrames[1]);
    s.ExpectLook(hover, kFrames[1], "first hover");
    MoveMouse(away.x, away.y);
    EXPECT_EQ(s.Look(kFrames[0]).Differences(first), 0) << "left once";
    for (int i = 2; i <= 5; ++i) {
        MoveMouse(in.x, in.y);
        EXPECT_EQ(s.Look(kFrames[1]).Differences(hover), 0) << "hover " << i;
        MoveMouse(away.x, away.y);
        EXPECT_EQ(s.Look(kFrames[0]).Differences(first), 0) << "left " << i;
    }

    WindowImage pressed, firstFocusedHover;
    for (int i = 1; i <= 2; ++i) {
        MoveMouse(in.x, in.y);
        MouseDown();
        WindowImage now = s.Look(kFrames[2]);
        if (i == 1) {
            pressed = now;
            s.ExpectLook(pressed, kFrames[2], "pressed");
        }
        EXPECT_EQ(now.Differences(pressed), 0) << "press " << i;
        MouseUp();
        // Focused now, and Wine shows focus cues: the stock dotted rectangle
        // over the hover frame, and nothing else changed.
        WindowImage focusedHover = s.Look(kFrames[1]);
        EXPECT_EQ(OffFocusRing(focusedHover, hover), 0) << "hover after click " << i;
        EXPECT_GT(focusedHover.Differences(hover), 20) << "no focus cue over the hover after click " << i;
        if (i == 1) firstFocusedHover = focusedHover;
        EXPECT_EQ(focusedHover.Differences(firstFocusedHover), 0) << "hover after click " << i;
        MoveMouse(away.x, away.y);
        s.ExpectLook(s.Look(kFrames[4]), kFrames[4], "focused after the click");
        SetFocus(s.other);
        EXPECT_EQ(s.Look(kFrames[0]).Differences(first), 0) << "focus gone after click " << i;
    }

    // As the installer renames its buttons on every page.
    SetWindowTextA(s.button, "Install");
    WindowImage renamed = s.Look(kFrames[0]);
    s.ExpectLook(renamed, kFrames[0], "renamed");
    EXPECT_GT(renamed.Differences(first), 20) << "the new caption is drawn";
    RepaintNow(s.parent);
    EXPECT_EQ(s.Look(kFrames[0]).Differences(renamed), 0) << "renamed, then the whole parent repainted";
    SetWindowTextA(s.button, "Next >");
    EXPECT_EQ(s.Look(kFrames[0]).Differences(first), 0) << "renamed back";

    WindowImage disabled;
    for (int i = 1; i <= 2; ++i) {
        EnableWindow(s.button, FALSE);
        WindowImage now = s.Look(kFrames[3]);
        if (i == 1) {
            disabled = now;
            s.ExpectLook(disabled, kFrames[3], "disabled");
        }
        EXPECT_EQ(now.Differences(disabled), 0) << "disabled " << i;
        EnableWindow(s.button, TRUE);
        EXPECT_EQ(s.Look(kFrames[0]).Differences(first), 0) << "enabled " << i;
    }
    EXPECT_EQ(s.host.Depth(), 0u);
}

// A parent whose paint under the button destroys it, as any code run from
// there may: the button's paint stops there and touches nothing of it.
HWND g_doomed = nullptr;
LRESULT CALLBACK DestroyingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PRINTCLIENT && g_doomed) {
        HWND doomed = g_doomed;
        // Cleared before the destruction, so that messages sent meanwhile cannot destroy it twice,
        // and so that the test can tell this branch ran.
        g_doomed = nullptr;
        DestroyWindow(doomed);
    }
    return CheckerProc(hwnd, message, wParam, lParam);
}

TEST(AlphaBeneathLifetime, AButtonDestroyedByThePaintBeneathItIsLeftAlone) {
    TempDir dir;
    PluginHost host;
    {
        GdiplusSession gdiplus;
        ASSERT_TRUE(WriteArgbPng(dir.File("pill.png"), kW, kH * 5, [](int x, int y) -> DWORD {
            // Every frame has the same colour, as this test looks at lifetime and not at pixels.
            return (DWORD)PillAlpha(x, y % kH) << 24 | 0x804020;
        }));
    }
    host.Call("DllInitalize");
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DestroyingProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "PomerelDestroyingParent";
    RegisterClassA(&wc);
    HWND parent = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 160, nullptr, nullptr,
                                  wc.hInstance, nullptr);
    // Through each way a paint comes: a hover, a new caption, the system's paint.
    const char* ways[] = {"hover", "caption", "paint"};
    for (const char* way : ways) {
        HWND button = MakeChild(parent, "BUTTON", "Next >", BS_PUSHBUTTON, kX, kY, kW, kH, 100);
        host.Args({HandleText(button), dir.File("pill.png")});
        host.Call("SetBtnSkin");
        RepaintNow(parent);
        // Set only after the skinning and a full repaint, so that the destruction falls in the
        // paint under test and not in an earlier one.
        g_doomed = button;
        // Comparing pointers is enough, since way is copied from this same array. The messages are
        // sent, not posted, so the paint has run when the checks below are reached.
        if (way == ways[0]) SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
        else if (way == ways[1]) SendMessageA(button, WM_SETTEXT, 0, (LPARAM) "Install");
        else RepaintNow(parent);
        EXPECT_FALSE(IsWindow(button)) << way;
        EXPECT_EQ(g_doomed, nullptr) << way << ": the paint beneath ran";
    }
    DestroyWindow(parent);
    host.Call("DllUnInitalize");
    EXPECT_EQ(dir.Read("dumpfile.txt"), "");
}

std::string ParentName(const ::testing::TestParamInfo<ParentKind>& info) {
    // Test names may hold only letters and digits here, and must differ from each other.
    const char* names[] = {"OverASkinnedPage", "OverAPlainDialog", "OverAWindowPaintingItself"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Parents, AlphaBeneath, ::testing::Values(SkinnedPage, PlainDialog, PaintingWindow),
                         ParentName);

}  // namespace
