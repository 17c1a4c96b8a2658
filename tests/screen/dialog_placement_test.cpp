// Centring on the primary screen. The test display is 1024 x 768; the e2e
// script dialog_placement_test.sh runs this program again on a 1920 x 1080 one.
#include <gtest/gtest.h>
#include <stdio.h>
#include "support/DialogWatcher.h"
#include "support/PluginHost.h"

namespace {

// Expected corners are written out per screen size, so a display of another size fails at once
// with its dimensions instead of being measured against a formula.
TEST(DialogPlacement, CentredOnThePrimaryScreen) {
    struct Screen {
        int width, height, x, y;
    };
    // Half of what the 335 x 191 dialog leaves free, rounded down: (1024 - 335) / 2 = 344, (768 -
    // 191) / 2 = 288; on the larger screen 1585 / 2 = 792 and 889 / 2 = 444.
    const Screen screens[] = {{1024, 768, 344, 288}, {1920, 1080, 792, 444}};
    int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    const Screen* screen = nullptr;
    for (const Screen& s : screens)
        if (s.width == width && s.height == height) screen = &s;
    ASSERT_NE(screen, nullptr) << "no expectation for a " << width << " x " << height << " screen";

    PluginHost host;
    host.Call("DllInitalize");
    host.Args({"Z:\\none.png", "Title", "Message", "Detail"});
    RECT r = {};
    DialogWatcher watcher([&](HWND d) {
        GetWindowRect(d, &r);
        // Command 1007 closes the dialog with "OK", popped below.
        PostMessageA(d, WM_COMMAND, 1007, 0);
    });
    host.Call("ShowVersionDlg");
    // Join comes before r is read, because the watcher's callback fills it.
    watcher.Join();
    printf("screen %d x %d: dialog at %ld, %ld\n", width, height, r.left, r.top);
    EXPECT_EQ(r.left, screen->x);
    EXPECT_EQ(r.top, screen->y);
    EXPECT_EQ(r.right - r.left, 335);
    EXPECT_EQ(r.bottom - r.top, 191);
    EXPECT_EQ(host.Pop(), "OK");
    host.Call("DllUnInitalize");
}

}  // namespace
