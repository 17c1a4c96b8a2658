// OnBtnClick: a skinned button runs its script function for every click the
// stock button reports to its parent, whatever made it (the real mouse,
// Space, Enter through the dialog manager, Alt+mnemonic, BM_CLICK), on the
// window's thread, after the parent's own handling; and nothing breaks when
// the function or the parent takes the button away.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "support/ImageFiles.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"
#include "support/Xdo.h"

namespace {

const int kButtonId = 100;

struct Run {
    int position;
    DWORD thread;
    int parentClicksBefore;  // BN_CLICKED the parent had handled when it ran
};

struct Record {
    std::vector<Run> runs;
    int parentClicks = 0;
    HWND dialog = nullptr;
    bool functionDestroys = false;  // the script changes the page
    bool parentDestroys = false;    // the page's own click handler does
} g;

int __stdcall Execute(int position, HWND) {
    g.runs.push_back({position, GetCurrentThreadId(), g.parentClicks});
    if (g.functionDestroys) DestroyWindow(g.dialog);
    return 0;
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kButtonId) {
        ++g.parentClicks;
        if (g.parentDestroys) DestroyWindow(dialog);
        return TRUE;
    }
    return FALSE;
}

// Dispatches through the dialog manager, as an installer's message loop does,
// until `done` or 5 s; the xdotool command given runs meanwhile.
bool PumpUntil(const std::function<bool()>& done, const std::string& xdo = "") {
    HANDLE keys = xdo.empty() ? nullptr : XdoAsync(xdo);
    DWORD end = GetTickCount() + 5000;
    bool ok = false;
    // Pumps on while xdotool runs: input left in the queue would reach
    // whatever window is under the pointer when it is finally read.
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            if (!g.dialog || !IsWindow(g.dialog) || !IsDialogMessageA(g.dialog, &msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        bool running = keys && WaitForSingleObject(keys, 0) == WAIT_TIMEOUT;
        if (!ok) ok = done();
        if ((ok && !running) || (int)(end - GetTickCount()) <= 0) break;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    if (keys) CloseHandle(keys);
    PumpFor(100);
    return ok;
}

struct ButtonClickFunction : ::testing::Test {
    TempDir dir;
    PluginHost host;
    ExtraParameters extra = {};
    HWND button = nullptr;

    void SetUp() override {
        g = Record();
        extra.ExecuteCodeSegment = Execute;
        host.Call("DllInitalize", nullptr, &extra);
        const COLORREF frames[5] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 180), RGB(90, 90, 90), RGB(0, 90, 90)};
        dir.Write("sprite.bmp", SpriteBmp(80, 30, frames));
        g.dialog = MakePageDialog(DialogProc, 100, 100, 320, 180);
        button = MakeChild(g.dialog, "BUTTON", "&Go", WS_TABSTOP | BS_PUSHBUTTON, 40, 40, 80, 30, kButtonId);
        host.Args({HandleText(button), dir.File("sprite.bmp")});
        host.Call("SetBtnSkin");
        // The keyboard goes to the dialog: it is X's focus window.
        POINT corner = {5, 5};
        ClientToScreen(g.dialog, &corner);
        MoveMouse(corner.x, corner.y);
        ASSERT_TRUE(PumpUntil([] { return GetForegroundWindow() == g.dialog; },
                              "click 1"));
    }
    void TearDown() override {
        MoveMouse(20, 20);
        if (IsWindow(g.dialog)) DestroyWindow(g.dialog);
        PumpFor(50);
        host.Call("DllUnInitalize", nullptr, &extra);
        EXPECT_EQ(dir.Read("dumpfile.txt"), "");
    }
    void OnClick(HWND target, const std::string& address, ExtraParameters* record) {
        host.Args({HandleText(target), address});
        host.Call("OnBtnClick", nullptr, record);
        EXPECT_EQ(host.Depth(), 0u);
    }
    void Focus() {
        SendMessageA(g.dialog, WM_NEXTDLGCTL, (WPARAM)button, TRUE);
        PumpFor(50);
    }
    // Each way a user or a script clicks a button; true when the parent got
    // the click within the limit.
    bool Click(const char* how) {
        int before = g.parentClicks;
        auto clicked = [before] { return g.parentClicks > before; };
        std::string way = how;
        if (way == "mouse") {
            POINT c = WindowCentre(button);
            MoveMouse(c.x, c.y);
            MouseDown();
            return PumpUntil(clicked, "mouseup 1");
        }
        if (way == "BM_CLICK") {
            SendMessageA(button, BM_CLICK, 0, 0);
            return PumpUntil(clicked);
        }
        Focus();
        if (way == "Space") return PumpUntil(clicked, "key space");
        if (way == "Enter") return PumpUntil(clicked, "key Return");
        return PumpUntil(clicked, "key alt+g");
    }
};

const char* const kWays[] = {"mouse", "Space", "Enter", "Alt+mnemonic", "BM_CLICK"};

TEST_F(ButtonClickFunction, EveryWayOfClickingRunsTheFunctionOnceAfterTheParent) {
    OnClick(button, "8", &extra);
    int n = 0;
    for (const char* way : kWays) {
        ASSERT_TRUE(Click(way)) << way << ": the parent got no click";
        ++n;
        ASSERT_EQ((int)g.runs.size(), n) << way;
        EXPECT_EQ(g.parentClicks, n) << way;
        EXPECT_EQ(g.runs.back().position, 7) << way;
        EXPECT_EQ(g.runs.back().thread, GetWindowThreadProcessId(button, nullptr)) << way;
        EXPECT_EQ(g.runs.back().parentClicksBefore, n) << way << ": runs after the parent's handling";
    }
}

TEST_F(ButtonClickFunction, RunsExactlyForTheClicksTheStockButtonReports) {
    OnClick(button, "8", &extra);
    // Hovered, focused, disabled: no click.
    POINT c = WindowCentre(button);
    MoveMouse(c.x, c.y);
    Focus();
    EnableWindow(button, FALSE);
    PumpFor(100);
    EXPECT_EQ(g.parentClicks, 0);
    EXPECT_TRUE(g.runs.empty());
    // BM_CLICK on a disabled button, then pressed inside and released far
    // outside: whatever the stock button reports, and only that, runs.
    SendMessageA(button, BM_CLICK, 0, 0);
    PumpFor(100);
    EXPECT_EQ((int)g.runs.size(), g.parentClicks);
    EnableWindow(button, TRUE);
    RECT r;
    GetWindowRect(button, &r);
    int before = g.parentClicks;
    // One xdotool call a step: chained, the release came in at the press's place.
    MouseDown();
    MoveMouse(r.right + 40, r.bottom + 80);
    MouseUp();
    EXPECT_EQ(g.parentClicks, before) << "released outside";
    EXPECT_EQ((int)g.runs.size(), g.parentClicks);
}

TEST_F(ButtonClickFunction, AddressZeroTakesTheFunctionAwayAndAStockButtonGetsNone) {
    OnClick(button, "8", &extra);
    OnClick(button, "0", &extra);
    ASSERT_TRUE(Click("BM_CLICK"));
    ASSERT_TRUE(Click("mouse"));
    EXPECT_TRUE(g.runs.empty());
    HWND stock = MakeChild(g.dialog, "BUTTON", "Stock", BS_PUSHBUTTON, 150, 40, 80, 30, kButtonId);
    OnClick(stock, "3", &extra);
    int before = g.parentClicks;
    SendMessageA(stock, BM_CLICK, 0, 0);
    PumpFor(100);
    EXPECT_EQ(g.parentClicks, before + 1);
    EXPECT_TRUE(g.runs.empty());
}

TEST_F(ButtonClickFunction, AFunctionThatDestroysTheButtonEndsTheClickCleanly) {
    for (const char* way : kWays) {
        g.functionDestroys = true;
        OnClick(button, "4", &extra);
        size_t before = g.runs.size();
        ASSERT_TRUE(Click(way)) << way;
        EXPECT_EQ(g.runs.size(), before + 1) << way;
        EXPECT_FALSE(IsWindow(button)) << way;
        EXPECT_EQ(GetCapture(), nullptr) << way;
        // A new page with a new button, as the installer makes it.
        g.functionDestroys = false;
        TearDown();
        SetUp();
    }
}

TEST_F(ButtonClickFunction, ClickHandledByAPageChangeRunsNothingAfterIt) {
    // The page's own handler took the button and its skin away: the function
    // went with them.
    OnClick(button, "4", &extra);
    g.parentDestroys = true;
    ASSERT_TRUE(Click("BM_CLICK"));
    EXPECT_FALSE(IsWindow(button));
    EXPECT_TRUE(g.runs.empty());
}

TEST_F(ButtonClickFunction, EachButtonRunsItsOwnFunctionWhileTheOthersLive) {
    HWND second = MakeChild(g.dialog, "BUTTON", "Two", BS_PUSHBUTTON, 150, 40, 80, 30, kButtonId);
    host.Args({HandleText(second), dir.File("sprite.bmp")});
    host.Call("SetBtnSkin");
    OnClick(button, "8", &extra);
    OnClick(second, "9", &extra);
    SendMessageA(second, BM_CLICK, 0, 0);
    SendMessageA(button, BM_CLICK, 0, 0);
    PumpFor(100);
    ASSERT_EQ(g.runs.size(), 2u);
    EXPECT_EQ(g.runs[0].position, 8);
    EXPECT_EQ(g.runs[1].position, 7);
    DestroyWindow(second);  // the other button still has its function
    SendMessageA(button, BM_CLICK, 0, 0);
    PumpFor(100);
    ASSERT_EQ(g.runs.size(), 3u);
    EXPECT_EQ(g.runs[2].position, 7);
}

struct FromThread {
    PluginHost* host;
    HWND button;
    ExtraParameters* extra;
};

DWORD WINAPI SetFromInstallThread(void* context) {
    FromThread& job = *(FromThread*)context;
    job.host->Args({HandleText(job.button), "6"});
    job.host->Call("OnBtnClick", nullptr, job.extra);
    return 0;
}

TEST_F(ButtonClickFunction, SetFromTheInstallThreadRunsOnTheWindowsThread) {
    FromThread job = {&host, button, &extra};
    HANDLE thread = CreateThread(nullptr, 0, SetFromInstallThread, &job, 0, nullptr);
    ASSERT_TRUE(PumpUntil([thread] { return WaitForSingleObject(thread, 0) == WAIT_OBJECT_0; }));
    CloseHandle(thread);
    EXPECT_EQ(host.Depth(), 0u);
    ASSERT_TRUE(Click("BM_CLICK"));
    ASSERT_EQ(g.runs.size(), 1u);
    EXPECT_EQ(g.runs[0].position, 5);
    EXPECT_EQ(g.runs[0].thread, GetCurrentThreadId());
}

}  // namespace
