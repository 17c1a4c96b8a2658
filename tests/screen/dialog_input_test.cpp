// The four dialog exports answered with the real mouse and keys.
#include <gtest/gtest.h>
#include "support/ImageFiles.h"
#include "support/DialogWatcher.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"
#include "support/WaitUntil.h"
#include "support/Xdo.h"

namespace {

// Each test shows a plug-in dialog and lets a second thread answer it with real input, then
// compares the string the export leaves on the host's stack. Run ties this together: it pushes the
// texts, starts a DialogWatcher with the test's action, calls the export, joins the watcher and
// pops the one answer. The host and the background image are set up afresh for each test, and the
// dialogs within a test share them one after another.
struct Export {
    const char* name;
    int texts;
};
const Export Exports[] = {
    {"ShowVersionDlg", 4}, {"ShowRuningDlg", 4}, {"ShowDiskSpaceDlg", 4}, {"ShowWarningDlg", 3}};

struct DialogInput : ::testing::Test {
    TempDir dir;
    PluginHost host;
    std::string background = dir.File("bg.bmp");
    void SetUp() override {
        WriteSolidBmp(background, 335, 191, RGB(90, 120, 150));
        host.Call("DllInitalize");
    }
    void TearDown() override { host.Call("DllUnInitalize"); }
    // Calls the export with its texts; `act` runs on the watcher's thread.
    std::string Run(const Export& e, std::function<void(HWND)> act, bool* shown = nullptr) {
        // ShowWarningDlg takes three texts, so "Detail" is cut off for it; one pushed anyway could
        // stay on the stack and upset the depth check below.
        std::vector<std::string> args = {background, "Title", "Message", "Detail"};
        args.resize(e.texts);
        host.Args(args);
        // The watcher must be running before the call, because the export returns only after the
        // dialog has been answered.
        DialogWatcher watcher(act);
        host.Call(e.name);
        watcher.Join();
        if (shown) *shown = watcher.dialog != nullptr;
        EXPECT_FALSE(watcher.rescued) << e.name << ": the input did not end the dialog";
        EXPECT_EQ(host.Depth(), 1u) << e.name;
        return host.Depth() ? host.Pop() : "";
    }
};

void Click(HWND dialog, int id) { Xdo("mousemove " + ControlPoint(dialog, id) + " sleep 0.1 click 1"); }

TEST_F(DialogInput, EveryWayOfAnsweringGivesItsAnswer) {
    struct Way {
        const char* what;
        std::function<void(HWND)> act;
        const char* answer;
    };
    // One Tab moves the focus from the left button to the right one, so Space then gives CANCEL;
    // after three Tabs, Enter gives OK again.
    const Way ways[] = {
        {"left button", [](HWND d) { Click(d, 1007); }, "OK"},
        {"right button", [](HWND d) { Click(d, 1008); }, "CANCEL"},
        {"close box", [](HWND d) { Click(d, 1003); }, "CANCEL"},
        {"Esc", [](HWND) { Xdo("key Escape"); }, "CANCEL"},
        {"Alt+F4", [](HWND) { Xdo("key alt+F4"); }, "CANCEL"},
        // The left button has the focus and is the default, as in a system message box.
        {"Space", [](HWND) { Xdo("key space"); }, "OK"},
        {"Enter", [](HWND) { Xdo("key Return"); }, "OK"},
        {"Tab, Space", [](HWND) { Xdo("key --delay 100 Tab space"); }, "CANCEL"},
        {"Tab three times, Enter", [](HWND) { Xdo("key --delay 100 Tab Tab Tab Return"); }, "OK"},
    };
    for (const Export& e : Exports)
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(e.name) + ", " + way.what);
            bool shown = false;
            EXPECT_EQ(Run(e, way.act, &shown), way.answer);
            // An export could return the expected string without opening a window, so the answer
            // alone proves too little.
            EXPECT_TRUE(shown);
        }
}

// Presses at a point of the dialog (relative to its corner), drags by
// (60, 40) and releases.
void Drag(HWND dialog, int x, int y) {
    // The corner is read afresh on every call, so the second drag follows the moved dialog: from
    // (344, 288) a first drag leads to (404, 328), and a press at (150, 90) then lands on (554,
    // 418).
    RECT r;
    GetWindowRect(dialog, &r);
    DragWindow(dialog, r.left + x, r.top + y);
}

TEST_F(DialogInput, DraggingByTheBodyOrAStaticMovesTheDialogAndDoesNotEndIt) {
    for (const Export& e : Exports) {
        SCOPED_TRACE(e.name);
        RECT start = {}, afterBody = {}, afterStatic = {};
        bool openAfterDrags = false;
        // The rectangles are captured by reference and written on the watcher's thread; Run joins
        // it before returning, so the checks below read finished values.
        std::string answer = Run(e, [&](HWND d) {
            GetWindowRect(d, &start);
            Drag(d, 20, 150);  // bare background
            GetWindowRect(d, &afterBody);
            Drag(d, 150, 90);  // the message line, a static without SS_NOTIFY
            GetWindowRect(d, &afterStatic);
            openAfterDrags = IsWindowVisible(d);
            Click(d, 1007);
        });
        EXPECT_TRUE(openAfterDrags);
        EXPECT_EQ(afterBody.left - start.left, 60);
        EXPECT_EQ(afterBody.top - start.top, 40);
        EXPECT_EQ(afterStatic.left - afterBody.left, 60);
        EXPECT_EQ(afterStatic.top - afterBody.top, 40);
        // The width is unchanged, so the drags moved the dialog and did not resize it.
        EXPECT_EQ(afterStatic.right - afterStatic.left, 335);
        EXPECT_EQ(answer, "OK");
    }
}

}  // namespace
