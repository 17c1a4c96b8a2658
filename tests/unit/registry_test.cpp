// The subclass procedure, the registry and the debug log, on real windows.
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>
#include "controls/SkinBackground.h"
#include "controls/SkinLabel.h"
#include "core/ControlRegistry.h"
#include "core/SkinWindow.h"
#include "plugin/PluginApi.h"
#include "support/TempDir.h"

// Puts the library's window procedure, UIWndProc, on real windows and checks what the registry,
// the window's procedure and the log file hold afterwards. The usual path is a window whose own
// procedure records its messages, a probe object hooked onto it, and then a sent message, a
// DestroyWindow or a DllUnInitalize. Results come back through globals that the recorder and the
// probes' destructors fill and that the fixture empties before each test. Procedures travel
// through LONG casts, so the code relies on 32-bit pointers.
POMEREL_EXPORT DllUnInitalize(POMEREL_EXPORT_PARAMS);

namespace {

struct Received {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
std::vector<Received> g_received;
std::vector<int> g_destroyed;

// Creating a window already sends messages through here, so tests that count entries clear
// g_received just before the step they measure.
LRESULT CALLBACK Recorder(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    g_received.push_back({message, wParam, lParam});
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// A control that forwards everything and says when it dies.
struct ProbeSkin : SkinWindow {
    int id;
    explicit ProbeSkin(int id_) : id(id_) {}
    ~ProbeSkin() override { g_destroyed.push_back(id); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_USER + 1) return 0x1234;
        return Forward(message, wParam, lParam);
    }
};

struct Registry : ::testing::Test {
    TempDir dir;
    void SetUp() override {
        g_received.clear();
        g_destroyed.clear();
        WNDCLASSA wc = {};
        wc.lpfnWndProc = Recorder;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "PomerelRecorder";
        // The class lasts as long as the process, so from the second test in a run on this call
        // fails and the first registration stays in use; the result is therefore ignored.
        RegisterClassA(&wc);
    }
    // Some tests leave entries behind, such as the made-up handles of the ordering test. They
    // would break the next test's checks for an empty registry.
    void TearDown() override { ClearRegistry(); }
    HWND MakeWindow() {
        return CreateWindowA("PomerelRecorder", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    }
    bool GotNcDestroy() const {
        for (const Received& r : g_received)
            if (r.message == WM_NCDESTROY) return true;
        return false;
    }
};

TEST_F(Registry, MessagesReachTheObjectAndForwardToThePreviousProcedure) {
    HWND hwnd = MakeWindow();
    ProbeSkin* probe = new ProbeSkin(1);
    probe->hwnd = hwnd;
    ASSERT_TRUE(probe->HookWndProc());
    EXPECT_EQ(FindSkinWindow(hwnd), probe);
    EXPECT_EQ(probe->prevWndProc, (WNDPROC)Recorder);
    EXPECT_EQ((WNDPROC)GetWindowLongA(hwnd, GWL_WNDPROC), (WNDPROC)UIWndProc);
    EXPECT_EQ(SendMessageA(hwnd, WM_USER + 1, 0, 0), 0x1234);
    g_received.clear();
    SendMessageA(hwnd, WM_USER + 2, 7, 8);
    ASSERT_EQ(g_received.size(), 1u);
    EXPECT_EQ(g_received[0].message, (UINT)WM_USER + 2);
    DestroyWindow(hwnd);
}

TEST_F(Registry, DestroyRemovesAndDeletes) {
    HWND hwnd = MakeWindow();
    ProbeSkin* probe = new ProbeSkin(7);
    probe->hwnd = hwnd;
    ASSERT_TRUE(probe->HookWndProc());
    g_received.clear();
    DestroyWindow(hwnd);
    EXPECT_FALSE(IsRegistered(hwnd));
    EXPECT_EQ(g_destroyed, std::vector<int>{7});
    EXPECT_TRUE(GotNcDestroy());
    EXPECT_EQ(ReadFileBytes("dumpfile.txt"), "");
}

TEST_F(Registry, PreviousProcedureGetsNcDestroyWithItsParameters) {
    HWND hwnd = MakeWindow();
    ProbeSkin* probe = new ProbeSkin(7);
    probe->hwnd = hwnd;
    ASSERT_TRUE(probe->HookWndProc());
    g_received.clear();
    // Sent directly, so the parameters are the test's own.
    UIWndProc(hwnd, WM_NCDESTROY, 0x55, 0x66);
    ASSERT_EQ(g_received.size(), 1u);
    EXPECT_EQ(g_received[0].message, (UINT)WM_NCDESTROY);
    EXPECT_EQ(g_received[0].wParam, (WPARAM)0x55);
    EXPECT_EQ(g_received[0].lParam, (LPARAM)0x66);
    EXPECT_EQ(g_destroyed, std::vector<int>{7});
    DestroyWindow(hwnd);  // unregistered now: a log line, no crash
}


TEST_F(Registry, UnInitalizeDestroysEveryObjectOnceInAscendingHandleOrder) {
    std::vector<HWND> windows;
    for (int i = 0; i < 6; ++i) windows.push_back(MakeWindow());
    // Register out of order.
    int order[] = {4, 1, 5, 0, 3, 2};
    for (int i : order) {
        ProbeSkin* probe = new ProbeSkin((int)(UINT_PTR)windows[i]);
        probe->hwnd = windows[i];
        ASSERT_TRUE(probe->HookWndProc());
    }
    RegisterSkinWindow((HWND)0x7FFF0000, nullptr);  // a null entry is skipped
    DllUnInitalize(nullptr, 1024, nullptr, nullptr, nullptr);
    std::vector<int> expected;
    for (HWND w : windows) expected.push_back((int)(UINT_PTR)w);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(g_destroyed, expected);
    EXPECT_TRUE(ControlRegistry.empty());
    // Each window has its own procedure back: its messages reach it, nothing is logged.
    for (HWND w : windows) EXPECT_EQ((WNDPROC)GetWindowLongA(w, GWL_WNDPROC), (WNDPROC)Recorder);
    g_received.clear();
    SendMessageA(windows[0], WM_USER + 2, 3, 4);
    ASSERT_EQ(g_received.size(), 1u);
    EXPECT_EQ(g_received[0].message, (UINT)WM_USER + 2);
    for (HWND w : windows) DestroyWindow(w);
    EXPECT_EQ(ReadFileBytes("dumpfile.txt"), "");
    EXPECT_EQ(g_destroyed.size(), expected.size());  // none destroyed twice
}

LRESULT CALLBACK UnknownProc(HWND, UINT, WPARAM, LPARAM) { return 0; }

TEST_F(Registry, AWindowWithoutAnEntryIsLoggedOncePerMessage) {
    HWND hwnd = MakeWindow();
    SetWindowLongA(hwnd, GWL_WNDPROC, (LONG)UIWndProc);
    EXPECT_EQ(SendMessageA(hwnd, WM_USER + 1, 0, 0), 0);
    EXPECT_EQ(SendMessageA(hwnd, WM_USER + 2, 0, 0), 0);
    char line[128];
    // "UIWndProc没有找到%d窗口" in code page 936, CRLF from text mode
    wsprintfA(line, "UIWndProc\xC3\xBB\xD3\xD0\xD5\xD2\xB5\xBD%d\xB4\xB0\xBF\xDA\r\n", (int)(UINT_PTR)hwnd);
    EXPECT_EQ(ReadFileBytes("dumpfile.txt"), std::string(line) + line);
    SetWindowLongA(hwnd, GWL_WNDPROC, (LONG)Recorder);
    DestroyWindow(hwnd);
}

// Another subclass on top of ours, as a second plug-in would put it there.
WNDPROC g_underForeign = nullptr;
int g_foreignCalls = 0;
LRESULT CALLBACK Foreign(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ++g_foreignCalls;
    // g_underForeign must be set before the first message arrives. The tests assign it from the
    // return value of the SetWindowLongA that installs this procedure, and no message is
    // dispatched on the thread in between.
    return CallWindowProcA(g_underForeign, hwnd, message, wParam, lParam);
}

TEST_F(Registry, AWindowSubclassedAgainAfterUsKeepsAForwardingEntry) {
    HWND hwnd = MakeWindow();
    ProbeSkin* probe = new ProbeSkin(9);
    probe->hwnd = hwnd;
    ASSERT_TRUE(probe->HookWndProc());
    g_underForeign = (WNDPROC)SetWindowLongA(hwnd, GWL_WNDPROC, (LONG)Foreign);
    ASSERT_EQ(g_underForeign, (WNDPROC)UIWndProc);
    DllUnInitalize(nullptr, 1024, nullptr, nullptr, nullptr);
    EXPECT_EQ(g_destroyed, std::vector<int>{9});
    EXPECT_EQ((WNDPROC)GetWindowLongA(hwnd, GWL_WNDPROC), (WNDPROC)Foreign);
    // The other subclass still hands its messages to UIWndProc; they go on to the window's own.
    DllUnInitalize(nullptr, 1024, nullptr, nullptr, nullptr);  // again: the entry stays
    ASSERT_TRUE(IsRegistered(hwnd));
    g_received.clear();
    g_foreignCalls = 0;
    EXPECT_EQ(SendMessageA(hwnd, WM_USER + 1, 0, 0), 0);  // the probe's answer is gone with it
    SendMessageA(hwnd, WM_USER + 2, 7, 8);
    ASSERT_EQ(g_received.size(), 2u);
    EXPECT_EQ(g_received[1].message, (UINT)WM_USER + 2);
    EXPECT_EQ(g_received[1].wParam, (WPARAM)7);
    EXPECT_EQ(g_foreignCalls, 2);
    DestroyWindow(hwnd);
    EXPECT_TRUE(GotNcDestroy());
    EXPECT_FALSE(IsRegistered(hwnd));
    EXPECT_EQ(ReadFileBytes("dumpfile.txt"), "");
}

TEST_F(Registry, WhenTheOtherSubclassLeavesTheForwardingEntryGoesToo) {
    HWND hwnd = MakeWindow();
    ProbeSkin* probe = new ProbeSkin(9);
    probe->hwnd = hwnd;
    ASSERT_TRUE(probe->HookWndProc());
    g_underForeign = (WNDPROC)SetWindowLongA(hwnd, GWL_WNDPROC, (LONG)Foreign);
    DllUnInitalize(nullptr, 1024, nullptr, nullptr, nullptr);
    SetWindowLongA(hwnd, GWL_WNDPROC, (LONG)g_underForeign);  // UIWndProc again
    DllUnInitalize(nullptr, 1024, nullptr, nullptr, nullptr);
    EXPECT_EQ((WNDPROC)GetWindowLongA(hwnd, GWL_WNDPROC), (WNDPROC)Recorder);
    EXPECT_FALSE(IsRegistered(hwnd));
    DestroyWindow(hwnd);
    EXPECT_EQ(ReadFileBytes("dumpfile.txt"), "");
}

// A window of a second thread, which pumps its messages until told to stop.
struct WindowThread {
    HWND hwnd = nullptr;
    DWORD id = 0;
    // A manual-reset event, initially unset. Member initialisers run before the constructor's
    // body, so it exists before the thread that signals it starts.
    HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE thread = nullptr;
    WindowThread() {
        thread = CreateThread(nullptr, 0, Run, this, 0, &id);
        // After this wait hwnd can be read from the creating thread. It is null if the window
        // could not be created, or may be if the wait times out, so the test asserts it first.
        WaitForSingleObject(ready, 5000);
    }
    ~WindowThread() {
        // WM_QUIT makes GetMessageA return 0 and ends the loop. The thread has a message queue by
        // then, because it creates its window before it signals ready.
        PostThreadMessageA(id, WM_QUIT, 0, 0);
        // Run still reads hwnd after its loop, so the object must outlive the thread.
        WaitForSingleObject(thread, 5000);
        CloseHandle(thread);
        CloseHandle(ready);
    }
    static DWORD WINAPI Run(void* self) {
        WindowThread* t = (WindowThread*)self;
        t->hwnd = CreateWindowA("PomerelRecorder", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
        SetEvent(t->ready);
        MSG msg;
        while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
        // Windows lets only the thread that created a window destroy it.
        DestroyWindow(t->hwnd);
        return 0;
    }
};

DWORD g_destroyedOnThread = 0;
struct ThreadProbe : ProbeSkin {
    ThreadProbe() : ProbeSkin(5) {}
    ~ThreadProbe() override { g_destroyedOnThread = GetCurrentThreadId(); }
};

TEST_F(Registry, AWindowOfAnotherThreadIsReleasedOnItsOwnThread) {
    WindowThread other;
    ASSERT_NE(other.hwnd, nullptr);
    ThreadProbe* probe = new ThreadProbe();
    probe->hwnd = other.hwnd;
    ASSERT_TRUE(probe->HookWndProc());
    DllUnInitalize(nullptr, 1024, nullptr, nullptr, nullptr);
    EXPECT_EQ(g_destroyed, std::vector<int>{5});
    EXPECT_EQ(g_destroyedOnThread, other.id);
    EXPECT_EQ((WNDPROC)GetWindowLongA(other.hwnd, GWL_WNDPROC), (WNDPROC)Recorder);
    EXPECT_TRUE(ControlRegistry.empty());
}

TEST_F(Registry, AnUnknownWindowsPaintIsValidatedSoItDoesNotRepeat) {
    // Visible, so that it gets paints, but off the screen and never active:
    // the input tests share the display.
    HWND hwnd = CreateWindowExA(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, "PomerelRecorder", "", WS_POPUP, -60, -60, 10,
                                10, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    SetWindowLongA(hwnd, GWL_WNDPROC, (LONG)UIWndProc);
    InvalidateRect(hwnd, nullptr, TRUE);
    int paints = 0;
    MSG msg;
    while (paints < 5 && PeekMessageA(&msg, hwnd, WM_PAINT, WM_PAINT, PM_REMOVE)) {
        ++paints;
        DispatchMessageA(&msg);
    }
    EXPECT_EQ(paints, 1);
    EXPECT_FALSE(GetUpdateRect(hwnd, nullptr, FALSE));
    SetWindowLongA(hwnd, GWL_WNDPROC, (LONG)Recorder);
    DestroyWindow(hwnd);
}

TEST_F(Registry, HandlesFrom0x80000000AreLoggedAsNegative) {
    HWND hwnd = MakeWindow();
    // The system also accepts a handle with its upper word all ones.
    HWND high = (HWND)(UINT_PTR)(((UINT_PTR)hwnd & 0xFFFF) | 0xFFFF0000u);
    ASSERT_TRUE(IsWindow(high));
    SetWindowLongA(hwnd, GWL_WNDPROC, (LONG)UIWndProc);
    EXPECT_EQ(UIWndProc(high, WM_USER, 0, 0), 0);
    char line[128];
    wsprintfA(line, "UIWndProc\xC3\xBB\xD3\xD0\xD5\xD2\xB5\xBD%d\xB4\xB0\xBF\xDA\r\n", (int)(INT_PTR)high);
    EXPECT_LT((int)(INT_PTR)high, 0);
    EXPECT_EQ(ReadFileBytes("dumpfile.txt"), line);
    SetWindowLongA(hwnd, GWL_WNDPROC, (LONG)Recorder);
    DestroyWindow(hwnd);
}

TEST_F(Registry, MessageForADeadHandleAnswersZeroAndLogsNothing) {
    HWND hwnd = MakeWindow();
    DestroyWindow(hwnd);
    EXPECT_EQ(UIWndProc(hwnd, WM_USER, 0, 0), 0);
    EXPECT_EQ(ReadFileBytes("dumpfile.txt"), "");
}

TEST_F(Registry, NullEntryAnswersZero) {
    HWND hwnd = MakeWindow();
    RegisterSkinWindow(hwnd, nullptr);
    SetWindowLongA(hwnd, GWL_WNDPROC, (LONG)UIWndProc);
    g_received.clear();
    EXPECT_EQ(SendMessageA(hwnd, WM_USER, 0, 0), 0);
    EXPECT_TRUE(g_received.empty());
    EXPECT_EQ(ReadFileBytes("dumpfile.txt"), "");
    SetWindowLongA(hwnd, GWL_WNDPROC, (LONG)Recorder);
    DestroyWindow(hwnd);
}

TEST_F(Registry, HookWithoutAWindowLogsAndRegistersNothing) {
    ProbeSkin nowindow(1);
    EXPECT_FALSE(nowindow.HookWndProc());
    HWND dead = MakeWindow();
    DestroyWindow(dead);
    ProbeSkin deadwindow(2);
    deadwindow.hwnd = dead;
    EXPECT_FALSE(deadwindow.HookWndProc());
    EXPECT_TRUE(ControlRegistry.empty());
    EXPECT_EQ(nowindow.prevWndProc, nullptr);
    // "HookWndProc句柄为空！" in code page 936, twice, CRLF from text mode
    const std::string line = "HookWndProc\xBE\xE4\xB1\xFA\xCE\xAA\xBF\xD5\xA3\xA1\r\n";
    EXPECT_EQ(ReadFileBytes("dumpfile.txt"), line + line);
}

TEST_F(Registry, AWindowIsAttachedOnceAndAgainAfterItWasReleased) {
    // Through another value naming the same window, or while it has an
    // entry, a second attach would make UIWndProc its own previous procedure.
    HWND button = CreateWindowA("BUTTON", "b", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    WNDPROC stock = (WNDPROC)GetWindowLongA(button, GWL_WNDPROC);
    ProbeSkin* first = new ProbeSkin(1);
    first->hwnd = button;
    EXPECT_TRUE(first->HookWndProc());
    HWND alias = (HWND)(UINT_PTR)(((UINT_PTR)button & 0xFFFF) | 0xFFFF0000u);
    ProbeSkin second(2);
    second.hwnd = alias;
    EXPECT_FALSE(second.HookWndProc());
    // One lookup for every form of the handle.
    EXPECT_EQ(FindSkinWindow(alias), first);
    ProbeSkin twice(4);
    twice.hwnd = button;
    EXPECT_FALSE(twice.HookWndProc());
    EXPECT_EQ(FindSkinWindow(button), first);
    DllUnInitalize(nullptr, 1024, nullptr, nullptr, nullptr);
    EXPECT_EQ((WNDPROC)GetWindowLongA(button, GWL_WNDPROC), stock);
    ProbeSkin* third = new ProbeSkin(3);
    third->hwnd = button;
    EXPECT_TRUE(third->HookWndProc());
    EXPECT_EQ(third->prevWndProc, stock);
    EXPECT_EQ(FindSkinWindow(button), third);
    EXPECT_EQ(SendMessageA(button, WM_USER + 1, 0, 0), 0x1234);
    DestroyWindow(button);
    EXPECT_EQ(g_destroyed, (std::vector<int>{1, 3}));
}

TEST_F(Registry, AWindowSkinnedByAnotherValueForItIsFoundAndGoesWithIt) {
    // The system passes the full handle; the script gave the upper word all ones.
    HWND hwnd = MakeWindow();
    HWND alias = (HWND)(UINT_PTR)(((UINT_PTR)hwnd & 0xFFFF) | 0xFFFF0000u);
    ProbeSkin* probe = new ProbeSkin(6);
    probe->hwnd = alias;
    ASSERT_TRUE(probe->HookWndProc());
    // Every lookup finds it by every value the system takes for the window.
    for (HWND form : {hwnd, alias, (HWND)(UINT_PTR)LOWORD((UINT_PTR)hwnd)}) {
        EXPECT_EQ(FindSkinWindow(form), probe) << form;
        EXPECT_TRUE(IsRegistered(form)) << form;
    }
    EXPECT_EQ(SendMessageA(hwnd, WM_USER + 1, 0, 0), 0x1234);
    DestroyWindow(hwnd);
    EXPECT_EQ(g_destroyed, std::vector<int>{6});
    EXPECT_TRUE(GotNcDestroy());
    EXPECT_TRUE(ControlRegistry.empty());
    EXPECT_EQ(ReadFileBytes("dumpfile.txt"), "");
}

TEST_F(Registry, ASubclassTheSystemRefusesLeavesNoEntry) {
    // The desktop window belongs to another process.
    HWND desktop = GetDesktopWindow();
    ASSERT_TRUE(IsWindow(desktop));
    WNDPROC before = (WNDPROC)GetWindowLongA(desktop, GWL_WNDPROC);
    ProbeSkin probe(1);
    probe.hwnd = desktop;
    EXPECT_FALSE(probe.HookWndProc());
    EXPECT_FALSE(IsRegistered(desktop));
    EXPECT_EQ(probe.prevWndProc, nullptr);
    // The two controls that attach without HookWndProc's check.
    SkinBackground background;
    EXPECT_FALSE(background.Attach(desktop, "C:\\back.jpg"));
    SkinLabel label;
    EXPECT_FALSE(label.Attach(desktop));
    EXPECT_TRUE(ControlRegistry.empty());
    EXPECT_EQ((WNDPROC)GetWindowLongA(desktop, GWL_WNDPROC), before);
    EXPECT_EQ(ReadFileBytes("dumpfile.txt"), "");
}

TEST_F(Registry, RegisteringAgainReplacesTheObjectOnly) {
    ProbeSkin first(1), second(2);
    HWND fake = (HWND)0x1234;
    RegisterSkinWindow(fake, &first);
    RegisterSkinWindow(fake, &second);
    EXPECT_EQ(ControlRegistry.size(), 1u);
    EXPECT_EQ(FindSkinWindow(fake), &second);
    EXPECT_TRUE(g_destroyed.empty());
    UnregisterSkinWindow(fake);
    EXPECT_FALSE(IsRegistered(fake));
    EXPECT_EQ(FindSkinWindow(fake), nullptr);
}

TEST_F(Registry, OrderIsByUnsignedHandleValue) {
    ProbeSkin a(1), b(2), c(3);
    RegisterSkinWindow((HWND)0x90000000u, &c);
    RegisterSkinWindow((HWND)0x10, &a);
    RegisterSkinWindow((HWND)0x7FFFFFFF, &b);
    std::vector<SkinWindow*> walk;
    HWND window;
    SkinWindow* object;
    for (UINT_PTR from = 0; NextSkinWindow(from, &window, &object); from = (UINT_PTR)window + 1)
        walk.push_back(object);
    EXPECT_EQ(walk, (std::vector<SkinWindow*>{&a, &b, &c}));
}

}  // namespace
