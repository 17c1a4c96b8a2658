// The keyboard on a page with a link, real keys through the dialog manager:
// the link is a push button that is not the default one (Tab reaches it,
// Enter and Space run its function, a press moves the focus as a stock
// button's does); the focus cue of a link, an image button and an image
// check box follows the system's rule.
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "support/Dib.h"
#include "support/ImageFiles.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"
#include "support/WaitUntil.h"
#include "support/Xdo.h"

namespace {

enum Id { kAgree = 101, kLink, kImageCheck, kImage, kStock, kNext };

const COLORREF kFrames[5] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 180), RGB(90, 90, 90), RGB(0, 90, 90)};

int g_runs = 0;
std::map<int, int> g_clicks;

int __stdcall Execute(int, HWND) {
    ++g_runs;
    return 0;
}

INT_PTR CALLBACK PageProc(HWND, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) ++g_clicks[LOWORD(wParam)];
    return message == WM_INITDIALOG;
}

// The keyboard cues as Windows keeps them and Wine does not (it answers 0:
// shown): WM_QUERYUISTATE answers them, WM_UPDATEUISTATE changes them. One
// state for the page, as the system keeps it from the top-level window down.
LRESULT g_uiState = 0;
std::map<HWND, WNDPROC> g_stockProcs;

LRESULT CALLBACK CueProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_QUERYUISTATE) return g_uiState;
    if (message == WM_UPDATEUISTATE) {
        if (LOWORD(wParam) == UIS_SET) g_uiState |= HIWORD(wParam);
        if (LOWORD(wParam) == UIS_CLEAR) g_uiState &= ~(LRESULT)HIWORD(wParam);
    }
    return CallWindowProcA(g_stockProcs[hwnd], hwnd, message, wParam, lParam);
}

// A control's client area as the screen shows it.
std::vector<DWORD> Take(HWND window) {
    PumpFor(30);
    RECT r;
    GetClientRect(window, &r);
    std::vector<DWORD> pixels(r.right * r.bottom);
    HDC dc = GetDC(window);
    for (int y = 0; y < r.bottom; ++y)
        for (int x = 0; x < r.right; ++x) pixels[y * r.right + x] = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return pixels;
}

// Pixels that differ at all, or (`seen`) by enough to be seen: a colour a
// shade off is no cue.
int Differing(const std::vector<DWORD>& a, const std::vector<DWORD>& b, bool seen = false) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += seen ? ColorDistance(a[i], b[i]) > 32 : a[i] != b[i];
    return n;
}

struct KeyboardFocus : ::testing::Test {
    TempDir dir;
    PluginHost host;
    ExtraParameters extra = {};
    HWND page = nullptr;
    std::map<int, HWND> controls;

    void SetUp() override {
        g_runs = 0;
        g_clicks.clear();
        g_uiState = 0;
        g_stockProcs.clear();
        extra.ExecuteCodeSegment = Execute;
        host.Call("DllInitalize", nullptr, &extra);
        dir.Write("sprite.bmp", SpriteBmp(80, 26, kFrames));
        dir.Write("strip.bmp", BmpBytes(13, 13 * 8, [](int, int y) { return RGB(40 * (y / 13), 0, 120); }));
        page = MakePageDialog(PageProc, 100, 100, 360, 200);
        // As an author writes the page: a label made a link has no tab stop.
        struct Control {
            int id;
            const char* cls;
            const char* text;
            DWORD style;
            int x, y, w, h;
        } made[] = {
            {kAgree, "BUTTON", "I agree", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 10, 120, 20},
            {kLink, "STATIC", "Read the licence", SS_NOTIFY, 10, 40, 150, 20},
            {kImageCheck, "BUTTON", "Image box", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 70, 120, 20},
            {kImage, "BUTTON", "Image", BS_PUSHBUTTON | WS_TABSTOP, 180, 100, 80, 26},
            {kStock, "BUTTON", "Stock", BS_PUSHBUTTON | WS_TABSTOP, 180, 40, 80, 26},
            {kNext, "BUTTON", "Next", BS_DEFPUSHBUTTON | WS_TABSTOP, 270, 160, 80, 26},
        };
        for (const Control& c : made) controls[c.id] = MakeChild(page, c.cls, c.text, c.style, c.x, c.y, c.w, c.h, c.id);
        SendMessageA(page, DM_SETDEFID, kNext, 0);
        for (int id : {kLink, kImageCheck, kImage})
            g_stockProcs[controls[id]] = (WNDPROC)SetWindowLongA(controls[id], GWL_WNDPROC, (LONG)CueProc);
        host.Args({HandleText(controls[kLink]), "5"});
        host.Call("Link", nullptr, &extra);
        host.Args({HandleText(controls[kImage]), dir.File("sprite.bmp")});
        host.Call("SetBtnSkin");
        host.Args({HandleText(controls[kImageCheck]), dir.File("strip.bmp"), "000000"});
        host.Call("SetCheckSkin");
        host.Pop();
        // A real click on the page gives it the X keyboard focus.
        POINT empty = {340, 10};
        ClientToScreen(page, &empty);
        MoveMouse(empty.x, empty.y);
        MouseDown();
        MouseUp();
        MoveMouse(20, 20);
        ASSERT_TRUE(WaitUntil([&] { return HasKeyboardFocus(page); }));
    }
    void TearDown() override {
        MoveMouse(20, 20);
        DestroyWindow(page);
        PumpFor(50);
        host.Call("DllUnInitalize", nullptr, &extra);
        EXPECT_EQ(dir.Read("dumpfile.txt"), "");
    }
    HWND operator[](int id) { return controls[id]; }
    void Focus(int id) {
        SendMessageA(page, WM_NEXTDLGCTL, (WPARAM)controls[id], TRUE);
        PumpFor(30);
    }
    // Real keys, dispatched as a dialog's message loop does, until xdotool is
    // done and the last key's release has come.
    void Keys(const std::string& keys) {
        HANDLE process = XdoAsync("key " + keys);
        bool done = process == nullptr, released = false;
        DWORD limit = GetTickCount() + 5000;
        while (!(done && released) && (int)(limit - GetTickCount()) > 0) {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (msg.message == WM_KEYUP) released = true;
                if (IsDialogMessageA(page, &msg)) continue;
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
            if (!done && WaitForSingleObject(process, 0) == WAIT_OBJECT_0) done = true;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
        if (process) CloseHandle(process);
        PumpFor(50);
    }
    void UiState(WORD action) {
        for (int id : {kLink, kImageCheck, kImage})
            SendMessageA(controls[id], WM_UPDATEUISTATE, MAKEWPARAM(action, UISF_HIDEFOCUS), 0);
    }
};

TEST_F(KeyboardFocus, TabReachesTheLinkAndEnterAndSpaceRunItInsteadOfTheDefaultButton) {
    Focus(kAgree);
    Keys("Tab");
    EXPECT_EQ(GetFocus(), controls[kLink]);
    Keys("Return");
    EXPECT_EQ(g_runs, 1);
    EXPECT_EQ(g_clicks[kNext], 0) << "Enter went to the default button";
    Keys("space");
    EXPECT_EQ(g_runs, 2);
    Keys("Tab");
    EXPECT_EQ(GetFocus(), controls[kImageCheck]);
    Keys("shift+Tab");
    EXPECT_EQ(GetFocus(), controls[kLink]);
    // Elsewhere Enter is still the default button's.
    Focus(kAgree);
    Keys("Return");
    EXPECT_EQ(g_runs, 2);
    EXPECT_EQ(g_clicks[kNext], 1);
}

TEST_F(KeyboardFocus, APressReleasedOffTheLinkMovesTheFocusAsAStockButtonsAndRunsNothing) {
    std::map<int, bool> focused;
    for (int id : {kStock, kLink}) {
        Focus(kAgree);
        POINT c = WindowCentre(controls[id]);
        MoveMouse(c.x, c.y);
        MouseDown();
        MoveMouse(c.x + 200, c.y + 120);
        MouseUp();
        PumpFor(50);
        focused[id] = GetFocus() == controls[id];
        EXPECT_EQ(GetCapture(), nullptr) << id;
    }
    EXPECT_TRUE(focused[kStock]) << "the stock reference";
    EXPECT_EQ(focused[kLink], focused[kStock]);
    EXPECT_EQ(g_clicks[kStock], 0);
    EXPECT_EQ(g_runs, 0);
    // Where the focus went shows (Wine's cues are always on).
    std::vector<DWORD> there = Take(controls[kLink]);
    Focus(kAgree);
    EXPECT_GT(Differing(there, Take(controls[kLink]), true), 10);
}

TEST_F(KeyboardFocus, EachCueShowsOnlyOnceTheKeyboardIsUsedAndGoesWithTheFocus) {
    for (int id : {kLink, kImage, kImageCheck}) {
        g_uiState = UISF_HIDEFOCUS;  // the mouse alone so far
        Focus(kAgree);
        std::vector<DWORD> away = Take(controls[id]);
        Focus(id);
        EXPECT_EQ(Differing(Take(controls[id]), away), 0) << id << ": a cue for a mouse user";
        UiState(UIS_CLEAR);
        EXPECT_GT(Differing(Take(controls[id]), away, true), 10) << id << ": no cue with the keyboard in use";
        Focus(kAgree);
        EXPECT_EQ(Differing(Take(controls[id]), away), 0) << id << ": the cue stayed behind";
        Focus(id);
        UiState(UIS_SET);
        EXPECT_EQ(Differing(Take(controls[id]), away), 0) << id << ": the cue stayed when hidden";
    }
}

TEST_F(KeyboardFocus, TheLinksCueGoesRoundItsTextAndSpaceHeldShowsItPressed) {
    HWND link = controls[kLink];
    Focus(kAgree);
    std::vector<DWORD> away = Take(link);
    Focus(kLink);
    std::vector<DWORD> focused = Take(link);
    RECT r;
    GetClientRect(link, &r);
    // "Read the licence" ends well before the static's 150 pixels: the cue
    // goes round the text, and the rest of the static is as it was.
    int beyond = 0, round = 0;
    for (int y = 0; y < r.bottom; ++y)
        for (int x = 0; x < r.right; ++x) {
            bool seen = ColorDistance(focused[y * r.right + x], away[y * r.right + x]) > 32;
            (x >= 120 ? beyond : round) += seen;
        }
    EXPECT_GT(round, 10) << "no cue";
    EXPECT_EQ(beyond, 0) << "the cue goes beyond the text";
    // Space held: the pressed colour, as a push button shows its press,
    // until Space comes up and runs the link.
    const COLORREF pressed = RGB(32, 87, 131);
    auto inPressedColour = [&](const std::vector<DWORD>& pixels) {
        int n = 0;
        for (DWORD p : pixels) n += ColorDistance(p, pressed) < 12;
        return n;
    };
    EXPECT_EQ(inPressedColour(focused), 0);
    SendMessageA(link, WM_KEYDOWN, VK_SPACE, 0);
    SendMessageA(link, WM_KEYDOWN, VK_SPACE, 1 << 30);  // the key repeats
    EXPECT_GT(inPressedColour(Take(link)), 10) << "no pressed look while Space is held";
    EXPECT_EQ(g_runs, 0);
    SendMessageA(link, WM_KEYUP, VK_SPACE, 0);
    EXPECT_EQ(g_runs, 1);
    EXPECT_EQ(Differing(Take(link), focused), 0) << "still pressed after Space came up";
}

TEST_F(KeyboardFocus, AHoveredOrPressedImageButtonKeepsItsCue) {
    HWND image = controls[kImage];
    Focus(kImage);
    POINT c = WindowCentre(image);
    MoveMouse(c.x, c.y);
    // Row 3 is the dotted rectangle's, clear of the caption.
    auto dotted = [&](COLORREF frame) {
        HDC dc = GetDC(image);
        int n = 0;
        for (int x = 3; x < 77; ++x) n += GetPixel(dc, x, 3) != frame;
        bool framed = GetPixel(dc, 1, 1) == frame;
        ReleaseDC(image, dc);
        return framed ? n : -1;
    };
    ASSERT_TRUE(WaitUntil([&] { return dotted(kFrames[1]) >= 0; })) << "never hovered";
    EXPECT_GT(dotted(kFrames[1]), 10) << "hovered";
    MouseDown();
    ASSERT_TRUE(WaitUntil([&] { return dotted(kFrames[2]) >= 0; })) << "never pressed";
    EXPECT_GT(dotted(kFrames[2]), 10) << "pressed";
    // Hidden cues: the frame alone.
    g_uiState = UISF_HIDEFOCUS;
    InvalidateRect(image, nullptr, FALSE);
    UpdateWindow(image);
    EXPECT_EQ(dotted(kFrames[2]), 0);
    MoveMouse(20, 20);
    MouseUp();
    EXPECT_EQ(g_clicks[kImage], 0);
}

}  // namespace
