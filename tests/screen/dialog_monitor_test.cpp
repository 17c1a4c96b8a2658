// A dialog shows on the monitor its installer is on, centred on that
// monitor's work area. The test display has one monitor and no taskbar, so
// the DLL's monitor calls are answered from a made-up layout of monitors,
// each with a taskbar; where the dialog went is read from its own window.
#include <gtest/gtest.h>
#include <windows.h>
#include <vector>
#include "support/DialogWatcher.h"
#include "support/ImportHook.h"
#include "support/PluginHost.h"
#include "support/TestWindows.h"

namespace {

// The tests check where a dialog lands by replacing the monitor calls the plug-in imports with
// fakes that answer from g_monitors. HookMonitors installs the fakes, a test then fills g_monitors
// and calls Show, and TearDown puts the real functions back. The three lookup fakes all go through
// FromRect, so they agree with each other, and FakeInfo turns the handle they give back into a
// monitor's area and work area. The last test leaves the hooks out and checks the same centring
// against the real display.
struct Monitor {
    RECT area, work;
};

// The first monitor is the primary one. Handles are 1 + the index.
std::vector<Monitor> g_monitors;

// The added 1 keeps the first monitor's handle from being null, which means "no monitor".
HMONITOR HandleOf(size_t index) { return (HMONITOR)(UINT_PTR)(index + 1); }

// Gives the shared area in pixels; rectangles that only touch along an edge share none and give 0.
LONG Overlap(const RECT& a, const RECT& b) {
    RECT both;
    return IntersectRect(&both, &a, &b) ? (both.right - both.left) * (both.bottom - both.top) : 0;
}

// The squared distance is enough, as it is only compared. An owner at 2600 to 2900 is 2600 - 2304
// = 296 from the right monitor (87616) and 1576 from the primary (2483776), so the right one is
// nearer.
LONG Distance(const RECT& r, const RECT& m) {
    LONG dx = r.right < m.left ? m.left - r.right : r.left > m.right ? r.left - m.right : 0;
    LONG dy = r.bottom < m.top ? m.top - r.bottom : r.top > m.bottom ? r.top - m.bottom : 0;
    return dx * dx + dy * dy;
}

// As the system answers: the monitor with the largest part of the rectangle,
// else what the flags ask for.
HMONITOR FromRect(const RECT& r, DWORD flags) {
    size_t best = 0;
    LONG most = 0;
    // The comparison is strict, so with equal parts the monitor earlier in the list wins.
    for (size_t i = 0; i < g_monitors.size(); ++i)
        if (Overlap(r, g_monitors[i].area) > most) most = Overlap(r, g_monitors[i].area), best = i;
    if (most) return HandleOf(best);
    if (flags == MONITOR_DEFAULTTOPRIMARY) return HandleOf(0);
    if (flags != MONITOR_DEFAULTTONEAREST) return nullptr;
    // No monitor overlapped, so best is still 0 and the search can start at 1.
    for (size_t i = 1; i < g_monitors.size(); ++i)
        if (Distance(r, g_monitors[i].area) < Distance(r, g_monitors[best].area)) best = i;
    return HandleOf(best);
}

HMONITOR WINAPI FakeFromRect(const RECT* r, DWORD flags) { return FromRect(*r, flags); }
HMONITOR WINAPI FakeFromPoint(POINT p, DWORD flags) {
    // A single pixel, because an empty rectangle would overlap no monitor.
    RECT r = {p.x, p.y, p.x + 1, p.y + 1};
    return FromRect(r, flags);
}
HMONITOR WINAPI FakeFromWindow(HWND window, DWORD flags) {
    RECT r;
    // A null or destroyed window has no rectangle; the flags then choose between no monitor and
    // the primary one.
    if (!GetWindowRect(window, &r)) return flags == MONITOR_DEFAULTTONULL ? nullptr : HandleOf(0);
    return FromRect(r, flags);
}
BOOL WINAPI FakeInfo(HMONITOR monitor, MONITORINFO* info) {
    // A null handle wraps round to the largest index, so the bound check below turns it down as
    // well.
    size_t index = (UINT_PTR)monitor - 1;
    if (index >= g_monitors.size() || info->cbSize < sizeof(MONITORINFO)) return FALSE;
    // Only the fields of plain MONITORINFO are written, which the A and W forms share, so one fake
    // can serve both.
    info->rcMonitor = g_monitors[index].area;
    info->rcWork = g_monitors[index].work;
    info->dwFlags = index == 0 ? MONITORINFOF_PRIMARY : 0;
    return TRUE;
}

struct Hook {
    const char* name;
    void* fake;
    // Stays null when the module does not import the function; TearDown skips such entries.
    void* real;
};

struct DialogMonitor : ::testing::Test {
    PluginHost host;
    std::vector<Hook> hooks = {{"MonitorFromWindow", (void*)FakeFromWindow, nullptr},
                               {"MonitorFromPoint", (void*)FakeFromPoint, nullptr},
                               {"MonitorFromRect", (void*)FakeFromRect, nullptr},
                               {"GetMonitorInfoA", (void*)FakeInfo, nullptr},
                               {"GetMonitorInfoW", (void*)FakeInfo, nullptr}};
    void SetUp() override {
        // The hooks are written into this module's import table, so nothing here can work without
        // it.
        ASSERT_NE(host.module, nullptr);
        host.Call("DllInitalize");
    }
    void HookMonitors() {
        int from = 0, info = 0;
        for (Hook& h : hooks) {
            // The returned address is kept so that TearDown can hook it back in place of the fake.
            h.real = HookImport(host.module, "user32.dll", h.name, h.fake);
            if (h.real) ++(h.fake == (void*)FakeInfo ? info : from);
        }
        // Whichever calls the DLL makes, they are answered here.
        ASSERT_GT(from, 0) << "the DLL asks for no monitor";
        ASSERT_GT(info, 0) << "the DLL reads no monitor's work area";
    }
    void TearDown() override {
        for (Hook& h : hooks)
            if (h.real) HookImport(host.module, "user32.dll", h.name, h.real);
        host.Call("DllUnInitalize");
    }
    // The dialog's window rectangle while it shows.
    RECT Show(HWND owner) {
        host.Args({"Z:\\none.png", "Title", "Message", "Detail"});
        RECT r = {};
        DialogWatcher watcher([&](HWND d) {
            GetWindowRect(d, &r);
            // The answer is posted, not clicked: a dialog placed at x = 1496 is outside the
            // 1024-pixel display, where the mouse cannot reach it.
            PostMessageA(d, WM_COMMAND, 1007, 0);
        });
        host.Call("ShowVersionDlg", owner);
        watcher.Join();
        EXPECT_NE(watcher.dialog, nullptr);
        EXPECT_FALSE(watcher.rescued);
        EXPECT_EQ(host.Pop(), "OK");
        return r;
    }
};

TEST_F(DialogMonitor, CentredOnTheWorkAreaOfTheOwnersMonitor) {
    // A failed ASSERT inside HookMonitors only leaves that function; this wrapper ends the test
    // too.
    ASSERT_NO_FATAL_FAILURE(HookMonitors());
    // The primary monitor is the display, with a 40-pixel taskbar at the bottom.
    const Monitor primary = {{0, 0, 1024, 768}, {0, 0, 1024, 728}};
    // The work area is 1280 by 984, so the dialog's corner belongs at 1024 + (1280 - 335) / 2 =
    // 1496 and (984 - 191) / 2 = 396.
    const Monitor right = {{1024, 0, 2304, 1024}, {1024, 0, 2304, 984}};
    // The work area is 1220 wide, which gives -1220 + 442 = -778 across and -256 + 416 = 160 down.
    const Monitor leftAbove = {{-1280, -256, 0, 768}, {-1220, -256, 0, 768}};  // taskbar on its left
    // At 320 by 160 the work area is smaller than the dialog; plain centring would put the corner
    // at (1017, -15), off the monitor, so its own corner (1024, 0) is expected.
    const Monitor tiny = {{1024, 0, 1344, 180}, {1024, 0, 1344, 160}};
    // The taskbar takes 60 pixels on the left, so the centre moves to 60 + (964 - 335) / 2 = 374.
    const Monitor leftTaskbar = {{0, 0, 1024, 768}, {60, 0, 1024, 768}};
    struct Case {
        const char* name;
        std::vector<Monitor> monitors;
        bool owned;
        RECT owner;   // x, y, width, height
        POINT where;  // the dialog's top-left corner
    } cases[] = {
        {"owner on a monitor right of the primary", {primary, right}, true, {1200, 100, 640, 480}, {1496, 396}},
        {"owner on a monitor left of and above the primary", {primary, leftAbove}, true, {-1000, -100, 640, 480},
         {-778, 160}},
        {"owner mostly on the second monitor, its corner on the primary", {primary, right}, true,
         {900, 100, 400, 300}, {1496, 396}},
        {"owner mostly on the primary", {primary, right}, true, {700, 100, 400, 300}, {344, 268}},
        {"owner off every monitor: the nearest", {primary, right}, true, {2600, 100, 300, 200}, {1496, 396}},
        {"no owner: the primary's work area", {leftTaskbar, right}, false, {}, {374, 288}},
        {"a work area smaller than the dialog keeps its corner on it", {primary, tiny}, true,
         {1100, 50, 100, 80}, {1024, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fakes read this list during the export's call, so it has to be set before Show.
        g_monitors = c.monitors;
        HWND owner = nullptr;
        if (c.owned) {
            // The right and bottom members carry the owner's width and height here.
            owner = MakeTopWindow(WS_POPUP | WS_VISIBLE, c.owner.left, c.owner.top, c.owner.right, c.owner.bottom,
                                  "installer");
            ASSERT_NE(owner, nullptr);
        }
        RECT r = Show(owner);
        EXPECT_EQ(r.left, c.where.x);
        EXPECT_EQ(r.top, c.where.y);
        EXPECT_EQ(r.right - r.left, 335);
        EXPECT_EQ(r.bottom - r.top, 191);
        if (owner) DestroyWindow(owner);
    }
}

TEST_F(DialogMonitor, OnTheOneRealMonitorCentredOnItsWorkArea) {
    RECT work;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
    // The hooks are not installed in this test, so the DLL asks the system itself and the expected
    // corner comes from the real work area.
    POINT centred = {work.left + (work.right - work.left - 335) / 2, work.top + (work.bottom - work.top - 191) / 2};
    for (bool owned : {true, false}) {
        SCOPED_TRACE(owned ? "with an owner" : "without an owner");
        HWND owner = owned ? MakeTopWindow(WS_POPUP | WS_VISIBLE, 40, 30, 500, 400, "installer") : nullptr;
        RECT r = Show(owner);
        EXPECT_EQ(r.left, centred.x);
        EXPECT_EQ(r.top, centred.y);
        EXPECT_EQ(r.right - r.left, 335);
        EXPECT_EQ(r.bottom - r.top, 191);
        if (owner) DestroyWindow(owner);
    }
}

}  // namespace
