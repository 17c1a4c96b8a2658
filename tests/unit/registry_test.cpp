// The subclass procedure, the registry and the debug log, on real windows.
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>
#include "core/ControlRegistry.h"
#include "core/SkinWindow.h"
#include "plugin/PluginApi.h"
#include "support/TempDir.h"

POMEREL_EXPORT DllUnInitalize(POMEREL_EXPORT_PARAMS);

namespace {

struct Received {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
std::vector<Received> g_received;
std::vector<int> g_destroyed;

LRESULT CALLBACK Recorder(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    g_received.push_back({message, wParam, lParam});
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// A control that forwards everything and says when it dies.
struct ProbeSkin : SkinWindow {
    int id;
    ProbeSkin(int autoDelete, int id_) : SkinWindow(autoDelete), id(id_) {}
    ~ProbeSkin() override { g_destroyed.push_back(id); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_USER + 1) return 0x1234;
        return Forward(message, wParam, lParam);
    }
};

struct RegistryTest : ::testing::Test {
    TempDir dir;
    void SetUp() override {
        g_received.clear();
        g_destroyed.clear();
        WNDCLASSA wc = {};
        wc.lpfnWndProc = Recorder;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "PomerelRecorder";
        RegisterClassA(&wc);
    }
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

TEST_F(RegistryTest, MessagesReachTheObjectAndForwardToThePreviousProcedure) {
    HWND hwnd = MakeWindow();
    ProbeSkin* probe = new ProbeSkin(1, 1);
    probe->hwnd = hwnd;
    probe->HookWndProc();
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

TEST_F(RegistryTest, DestroyWithAutoDeleteRemovesAndDeletes) {
    HWND hwnd = MakeWindow();
    ProbeSkin* probe = new ProbeSkin(1, 7);
    probe->hwnd = hwnd;
    probe->HookWndProc();
    g_received.clear();
    DestroyWindow(hwnd);
    EXPECT_FALSE(IsRegistered(hwnd));
    EXPECT_EQ(g_destroyed, std::vector<int>{7});
    EXPECT_TRUE(GotNcDestroy());
    EXPECT_EQ(ReadFileBytes("dumpfile.txt"), "");
}

TEST_F(RegistryTest, PreviousProcedureGetsNcDestroyWithItsParameters) {
    HWND hwnd = MakeWindow();
    ProbeSkin* probe = new ProbeSkin(1, 7);
    probe->hwnd = hwnd;
    probe->HookWndProc();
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

TEST_F(RegistryTest, DestroyWithoutAutoDeleteKeepsTheObject) {
    HWND hwnd = MakeWindow();
    ProbeSkin probe(0, 3);
    probe.hwnd = hwnd;
    probe.HookWndProc();
    DestroyWindow(hwnd);
    EXPECT_FALSE(IsRegistered(hwnd));
    EXPECT_TRUE(g_destroyed.empty());
    EXPECT_TRUE(GotNcDestroy());
    EXPECT_EQ(probe.id, 3);  // still alive and usable
}

TEST_F(RegistryTest, UnInitalizeDestroysEveryObjectOnceInAscendingHandleOrder) {
    std::vector<HWND> windows;
    for (int i = 0; i < 6; ++i) windows.push_back(MakeWindow());
    // Register out of order, with and without autoDelete.
    int order[] = {4, 1, 5, 0, 3, 2};
    for (int i : order) {
        ProbeSkin* probe = new ProbeSkin(i % 2, (int)(UINT_PTR)windows[i]);
        probe->hwnd = windows[i];
        probe->HookWndProc();
    }
    RegisterSkinWindow((HWND)0x7FFF0000, nullptr);  // a null entry is skipped
    DllUnInitalize(nullptr, 1024, nullptr, nullptr, nullptr);
    std::vector<int> expected;
    for (HWND w : windows) expected.push_back((int)(UINT_PTR)w);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(g_destroyed, expected);
    EXPECT_TRUE(ControlRegistry.empty());
    // The windows stay subclassed: each message answers 0 and logs one line.
    EXPECT_EQ(SendMessageA(windows[0], WM_USER + 1, 0, 0), 0);
    EXPECT_EQ(SendMessageA(windows[0], WM_USER + 2, 0, 0), 0);
    char line[128];
    // "UIWndProc没有找到%d窗口" in code page 936, CRLF from text mode
    wsprintfA(line, "UIWndProc\xC3\xBB\xD3\xD0\xD5\xD2\xB5\xBD%d\xB4\xB0\xBF\xDA\r\n", (int)(UINT_PTR)windows[0]);
    EXPECT_EQ(ReadFileBytes("dumpfile.txt"), std::string(line) + line);
    for (HWND w : windows) DestroyWindow(w);
    EXPECT_EQ(g_destroyed.size(), expected.size());  // none destroyed twice
}

TEST_F(RegistryTest, AnUnknownWindowsPaintIsValidatedSoItDoesNotRepeat) {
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

TEST_F(RegistryTest, HandlesFrom0x80000000AreLoggedAsNegative) {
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

TEST_F(RegistryTest, MessageForADeadHandleAnswersZeroAndLogsNothing) {
    HWND hwnd = MakeWindow();
    DestroyWindow(hwnd);
    EXPECT_EQ(UIWndProc(hwnd, WM_USER, 0, 0), 0);
    EXPECT_EQ(ReadFileBytes("dumpfile.txt"), "");
}

TEST_F(RegistryTest, NullEntryAnswersZero) {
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

TEST_F(RegistryTest, HookWithoutAWindowLogsAndRegistersNothing) {
    ProbeSkin nowindow(1, 1);
    nowindow.HookWndProc();
    HWND dead = MakeWindow();
    DestroyWindow(dead);
    ProbeSkin deadwindow(1, 2);
    deadwindow.hwnd = dead;
    deadwindow.HookWndProc();
    EXPECT_TRUE(ControlRegistry.empty());
    EXPECT_EQ(nowindow.prevWndProc, nullptr);
    // "HookWndProc句柄为空！" in code page 936, twice, CRLF from text mode
    const std::string line = "HookWndProc\xBE\xE4\xB1\xFA\xCE\xAA\xBF\xD5\xA3\xA1\r\n";
    EXPECT_EQ(ReadFileBytes("dumpfile.txt"), line + line);
}

TEST_F(RegistryTest, AWindowLeftSubclassedIsNeverAttachedAgain) {
    // After DllUnInitalize, or through another value naming the same window,
    // a second attach would make UIWndProc its own previous procedure.
    HWND button = CreateWindowA("BUTTON", "b", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ProbeSkin* first = new ProbeSkin(1, 1);
    first->hwnd = button;
    EXPECT_TRUE(first->HookWndProc());
    HWND alias = (HWND)(UINT_PTR)(((UINT_PTR)button & 0xFFFF) | 0xFFFF0000u);
    ProbeSkin second(0, 2);
    second.hwnd = alias;
    EXPECT_FALSE(second.HookWndProc());
    EXPECT_FALSE(IsRegistered(alias));
    DllUnInitalize(nullptr, 1024, nullptr, nullptr, nullptr);
    ProbeSkin third(0, 3);
    third.hwnd = button;
    EXPECT_FALSE(third.HookWndProc());
    EXPECT_FALSE(IsRegistered(button));
    EXPECT_EQ(SendMessageA(button, WM_USER + 5, 0, 0), 0);  // answered, no recursion
    DestroyWindow(button);
}

TEST_F(RegistryTest, RegisteringAgainReplacesTheObjectOnly) {
    ProbeSkin first(0, 1), second(0, 2);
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

TEST_F(RegistryTest, OrderIsByUnsignedHandleValue) {
    ProbeSkin a(0, 1), b(0, 2), c(0, 3);
    RegisterSkinWindow((HWND)0x90000000u, &c);
    RegisterSkinWindow((HWND)0x10, &a);
    RegisterSkinWindow((HWND)0x7FFFFFFF, &b);
    std::vector<SkinWindow*> walk;
    for (auto& entry : ControlRegistry) walk.push_back(entry.second);
    EXPECT_EQ(walk, (std::vector<SkinWindow*>{&a, &b, &c}));
}

}  // namespace
