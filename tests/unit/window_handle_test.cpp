// Every value the system takes for a window names the handle its procedure
// is given: the low word alone, with the upper word all ones, and under Wine
// the odd neighbour of the low word, which names the same window.
#include <gtest/gtest.h>
#include <windows.h>
#include <vector>
#include "core/WindowHandle.h"

TEST(FullWindowHandle, EveryValueTheSystemTakesForAWindowNamesItsFullHandle) {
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
