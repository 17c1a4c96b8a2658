// The four dialog exports answered with the real mouse and keys.
#include <gtest/gtest.h>
#include "support/BmpFile.h"
#include "support/DialogWatcher.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"
#include "support/Xdo.h"

namespace {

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
        std::vector<std::string> args = {background, "Title", "Message", "Detail"};
        args.resize(e.texts);
        host.Args(args);
        DialogWatcher watcher(act);
        host.Call(e.name);
        watcher.Join();
        if (shown) *shown = watcher.dialog != nullptr;
        EXPECT_FALSE(watcher.rescued) << e.name << ": the input did not end the dialog";
        EXPECT_EQ(host.Depth(), 1u) << e.name;
        return host.Depth() ? host.Pop() : "";
    }
};

void Click(HWND dialog, int id) { Xdo("mousemove " + ControlPoint(dialog, id) + " sleep 0.1 click 1", 0); }

TEST_F(DialogInput, EveryWayOfAnsweringGivesItsAnswer) {
    struct Way {
        const char* what;
        std::function<void(HWND)> act;
        const char* answer;
    };
    const Way ways[] = {
        {"left button", [](HWND d) { Click(d, 1007); }, "OK"},
        {"right button", [](HWND d) { Click(d, 1008); }, "CANCEL"},
        {"close box", [](HWND d) { Click(d, 1003); }, "CANCEL"},
        {"Esc", [](HWND) { Xdo("key Escape", 0); }, "CANCEL"},
        {"Alt+F4", [](HWND) { Xdo("key alt+F4", 0); }, "CANCEL"},
    };
    for (const Export& e : Exports)
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(e.name) + ", " + way.what);
            bool shown = false;
            EXPECT_EQ(Run(e, way.act, &shown), way.answer);
            EXPECT_TRUE(shown);
        }
}

}  // namespace
