// Every value the system takes for a window names the handle its procedure
// is given: the low word alone, with the upper word all ones, and under Wine
// the odd neighbour of the low word, which names the same window.
#include <gtest/gtest.h>
#include <windows.h>
#include <vector>
#include "core/WindowHandle.h"
#include "support/ForeignWindows.h"
#include "support/SecondThread.h"
#include "support/TempDir.h"

TEST(WindowHandle, EveryValueTheSystemTakesForAWindowNamesItsFullHandle) {
    HWND parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
    std::vector<HWND> windows = {parent};
    for (int i = 0; i < 4; ++i)
        windows.push_back(CreateWindowExA(0, "BUTTON", "", WS_CHILD, 0, 0, 10, 10, parent, nullptr, nullptr, nullptr));
    for (HWND full : windows) {
        ASSERT_NE(full, nullptr);
        EXPECT_EQ(FullWindowHandle(full), full);
        UINT_PTR low = LOWORD((UINT_PTR)full);
        for (UINT_PTR value : {low, low | 0xFFFF0000u, low ^ 1}) {
            HWND named = (HWND)value;
            if (!IsWindow(named)) continue;
            // The value names this window if the system moves it when moved through the value.
            RECT before, after;
            GetWindowRect(full, &before);
            SetWindowPos(named, nullptr, 3, 4, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            GetWindowRect(full, &after);
            SetWindowPos(full, nullptr, before.left, before.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            if (EqualRect(&before, &after) && !(before.left == 3 && before.top == 4)) continue;
            EXPECT_EQ(FullWindowHandle(named), full) << std::hex << "value 0x" << value << " of 0x" << (UINT_PTR)full;
        }
    }
    DestroyWindow(parent);
}

namespace {

// Windows of a second thread, which answers their messages and between them,
// as fast as it can, moves them to the top and the bottom of their siblings
// and makes and destroys one, until the object goes.
class MovingWindows {
public:
    MovingWindows() : stop(0), ready(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
        thread = CreateThread(nullptr, 0, Run, this, 0, nullptr);
        WaitForSingleObject(ready, 10000);
    }
    ~MovingWindows() {
        InterlockedExchange(&stop, 1);
        WaitForSingleObject(thread, 30000);
        CloseHandle(thread);
        CloseHandle(ready);
    }
    std::vector<HWND> windows;  // top-level ones first, then children of the first

private:
    static DWORD WINAPI Run(void* context) {
        MovingWindows& self = *(MovingWindows*)context;
        std::vector<HWND>& windows = self.windows;
        for (int i = 0; i < 4; ++i)
            windows.push_back(CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 10 + 60 * i, 10, 50, 50,
                                              nullptr, nullptr, nullptr, nullptr));
        for (int i = 0; i < 8; ++i)
            windows.push_back(CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE, 0, 5 * i, 10, 5, windows[0],
                                              nullptr, nullptr, nullptr));
        SetEvent(self.ready);
        const UINT quiet = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
        for (unsigned turn = 1; !InterlockedCompareExchange(&self.stop, 0, 0); ++turn) {
            DispatchWaiting();
            SetWindowPos(windows[turn % windows.size()], (turn & 1) ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, quiet);
            HWND brief = CreateWindowExA(0, "STATIC", "", (turn & 2) ? WS_POPUP : WS_CHILD, 0, 0, 5, 5,
                                         (turn & 2) ? nullptr : windows[0], nullptr, nullptr, nullptr);
            DestroyWindow(brief);
        }
        for (int i = 3; i >= 0; --i) DestroyWindow(windows[i]);
        return 0;
    }
    volatile LONG stop;
    HANDLE ready, thread;
};

}  // namespace

TEST(WindowHandle, AShortValueNamesItsOwnWindowWhileWindowsMoveAndNoneOfAnotherProcess) {
    TempDir dir;
    ForeignWindows foreign(dir, true);
    ASSERT_TRUE(foreign.Ready());
    std::vector<HWND> theirs = foreign.statics;
    theirs.insert(theirs.end(), foreign.tops.begin(), foreign.tops.end());
    MovingWindows moving;
    ASSERT_EQ(moving.windows.size(), 12u);
    int lookups = 0, wrong[2] = {0, 0};  // of ours, of another process's
    std::string first;
    DWORD start = GetTickCount();
    for (unsigned i = 0; i < 20000 && GetTickCount() - start < 5000; ++i, ++lookups) {
        bool ours = i % 4 != 3;
        HWND full = ours ? moving.windows[i % moving.windows.size()] : theirs[i % theirs.size()];
        UINT_PTR low = LOWORD((UINT_PTR)full);
        HWND named = FullWindowHandle((HWND)(i & 1 ? low : low | 0xFFFF0000u));
        if (named == (ours ? full : nullptr)) continue;
        if (!wrong[0] && !wrong[1]) {
            char text[96];
            sprintf(text, "0x%lx (%s) named 0x%lx", (unsigned long)low, ours ? "ours" : "another process's",
                    (unsigned long)(UINT_PTR)named);
            first = text;
        }
        ++wrong[ours ? 0 : 1];
    }
    EXPECT_GT(lookups, 1000);
    EXPECT_EQ(wrong[0], 0) << "of ours, of " << lookups << " lookups; the first wrong: " << first;
    EXPECT_EQ(wrong[1], 0) << "of another process's, of " << lookups << " lookups; the first wrong: " << first;
}
