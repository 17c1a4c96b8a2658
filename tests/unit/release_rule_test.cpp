// When a release is a click: it follows a press on the same control and the
// point the message carries lies in the client area, wherever the real
// cursor is.
#include <gtest/gtest.h>
#include "controls/ControlState.h"
#include "controls/SkinLink.h"
#include "support/TestWindows.h"

namespace {

TEST(ReleaseRule, ThePointTheMessageCarriesDecides) {
    HWND parent = MakeTopWindow(WS_POPUP, 0, 0, 300, 200);
    HWND window = MakeChild(parent, "BUTTON", "", BS_PUSHBUTTON, 50, 40, 88, 25);
    struct Case {
        int x, y;
        bool inside;
    } cases[] = {
        {0, 0, true},     // where BM_CLICK puts its press and release
        {44, 12, true},   {87, 24, true},  {87, 0, true}, {0, 24, true},
        {88, 12, false},  // the column right of the client area is outside
        {44, 25, false},  // and so is the row below it
        {-1, 12, false},  {44, -1, false}, {-300, -300, false}, {1000, 12, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsReleaseInside(window, MAKELPARAM(c.x, c.y)), c.inside) << c.x << ", " << c.y;
    // Outside the window the coordinates are negative 16-bit numbers.
    EXPECT_FALSE(IsReleaseInside(window, MAKELPARAM(0xFFFF, 0xFFFF)));
    EXPECT_FALSE(IsReleaseInside(nullptr, 0));
    DestroyWindow(parent);
}

struct Runs {
    static int count;
    static int __stdcall Execute(int, HWND) { return ++count, 0; }
};
int Runs::count = 0;

TEST(ReleaseRule, ALinkRunsItsFunctionOnlyForItsOwnPressAndAReleaseInside) {
    HWND parent = MakeTopWindow(WS_POPUP, 0, 0, 300, 200);
    HWND window = MakeChild(parent, "STATIC", "Visit", SS_NOTIFY, 10, 10, 120, 20);
    ExtraParameters extra = {};
    extra.ExecuteCodeSegment = Runs::Execute;
    SkinLink* link = new SkinLink();
    ASSERT_TRUE(link->Attach(window, &extra, 5));
    struct Step {
        bool press;
        LPARAM release;
        int runs;  // after the release
    } steps[] = {
        {false, MAKELPARAM(5, 5), 0},    // the press was on a control that is gone
        {true, MAKELPARAM(5, 5), 1},     // a click, wherever the real cursor is
        {false, MAKELPARAM(5, 5), 1},    // a second release belongs to no press
        {true, MAKELPARAM(120, 5), 1},   // released one column right of it
        {true, MAKELPARAM(0xFFFF, 5), 1},
        {true, MAKELPARAM(119, 19), 2},  // its last pixel
    };
    for (const Step& s : steps) {
        if (s.press) SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessageA(window, WM_LBUTTONUP, 0, s.release);
        EXPECT_EQ(Runs::count, s.runs) << "press " << s.press << " release " << s.release;
        EXPECT_NE(GetCapture(), window);
    }
    DestroyWindow(parent);
}

}  // namespace
