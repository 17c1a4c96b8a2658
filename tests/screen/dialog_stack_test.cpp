// What the four dialog exports take off the installer stack and what they leave.
#include <gtest/gtest.h>
#include "support/DialogWatcher.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"
#include "support/Xdo.h"

namespace {

// One row per export: `texts` counts the strings it takes, the image path included, and
// `failureAnswer` is what it pushes when no dialog can be created. That differs from the Esc
// answer for ShowDiskSpaceDlg: CLOSE against CANCEL.
struct Export {
    const char* name;
    int texts;
    const char* failureAnswer;
};
const Export Exports[] = {{"ShowVersionDlg", 4, "CANCEL"},
                          {"ShowRuningDlg", 4, "CANCEL"},
                          {"ShowDiskSpaceDlg", 4, "CLOSE"},
                          {"ShowWarningDlg", 3, "CANCEL"}};

// Control texts copied while the dialog is open, since its windows are gone by the time the test
// compares them.
struct Seen {
    std::wstring title, message, detail, left, right;
};

struct DialogStack : ::testing::Test {
    TempDir dir;
    PluginHost host;
    void SetUp() override { host.Call("DllInitalize"); }
    void TearDown() override { host.Call("DllUnInitalize"); }
    // Runs the export on whatever the stack holds and answers with Esc.
    bool Show(const char* name, Seen* seen = nullptr, HWND owner = nullptr, int waitMs = 8000) {
        // The watcher has to be in place before the export is called, as its callback is what
        // answers the dialog. The callback works on `seen` by pointer, so `seen` must outlive
        // Join.
        DialogWatcher watcher(
            [&](HWND d) {
                if (seen) {
                    seen->title = WindowTextW(GetDlgItem(d, 1001));
                    seen->message = WindowTextW(GetDlgItem(d, 1005));
                    seen->detail = WindowTextW(GetDlgItem(d, 1006));
                    seen->left = WindowTextW(GetDlgItem(d, 1007));
                    seen->right = WindowTextW(GetDlgItem(d, 1008));
                }
                Xdo("key Escape");
            },
            waitMs);
        host.Call(name, owner);
        watcher.Join();
        EXPECT_FALSE(watcher.rescued);
        // False means that no dialog turned up within waitMs; the creation failure test relies on
        // this.
        return watcher.dialog != nullptr;
    }
};

TEST_F(DialogStack, EachExportTakesItsTextsAndLeavesWhatLiesBelowUnderTheAnswer) {
    for (const Export& e : Exports) {
        SCOPED_TRACE(e.name);
        // The first string is the top of the stack and is taken first. "below" belongs to the
        // caller and must survive under the answer.
        host.Args({"Z:\\none.png", "Title", "Message", "Detail", "below"});
        Seen seen;
        EXPECT_TRUE(Show(e.name, &seen));
        EXPECT_EQ(seen.title, L"Title");
        EXPECT_EQ(seen.message, L"Message");
        if (e.texts == 4) {
            EXPECT_EQ(seen.detail, L"Detail");
            EXPECT_EQ(host.Stack(), (std::vector<std::string>{"CANCEL", "below"}));
        } else {
            EXPECT_EQ(seen.detail, L"Static") << "the warning dialog sets no detail line";
            // With three texts taken, "Detail" was never popped, so it stays between the answer
            // and "below".
            EXPECT_EQ(host.Stack(), (std::vector<std::string>{"CANCEL", "Detail", "below"}));
        }
        // Drops the leftovers, or the next export would find them under its own texts.
        host.ClearStack();
    }
}

TEST_F(DialogStack, AnEmptyStackStillShowsTheDialogAndGetsExactlyOneAnswer) {
    for (const Export& e : Exports) {
        SCOPED_TRACE(e.name);
        Seen seen;
        EXPECT_TRUE(Show(e.name, &seen));
        EXPECT_EQ(seen.title, L"");
        EXPECT_EQ(seen.message, L"");
        EXPECT_FALSE(seen.left.empty()) << "built-in caption";
        EXPECT_FALSE(seen.right.empty()) << "built-in caption";
        EXPECT_EQ(host.Stack(), std::vector<std::string>{"CANCEL"});
        host.ClearStack();
    }
}

TEST_F(DialogStack, TextsLongerThan1023BytesAreCut) {
    // The fixture's Show calls the fixture's own host, so this test runs its own watcher and its
    // own init and uninit pair.
    PluginHost big(4096);  // a host built for long strings
    big.Call("DllInitalize");
    std::string title(1500, 'T'), message(1500, 'M'), detail(1500, 'D');
    big.Args({"Z:\\none.png", title, message, detail});
    Seen seen;
    DialogWatcher watcher([&](HWND d) {
        // The title is read from the window's caption here, not from control 1001.
        seen.title = WindowTextW(d);
        seen.message = WindowTextW(GetDlgItem(d, 1005));
        seen.detail = WindowTextW(GetDlgItem(d, 1006));
        Xdo("key Escape");
    });
    big.Call("ShowVersionDlg");
    watcher.Join();
    EXPECT_EQ(seen.title, std::wstring(1023, L'T'));
    EXPECT_EQ(seen.message, std::wstring(1023, L'M'));
    EXPECT_EQ(seen.detail, std::wstring(1023, L'D'));
    EXPECT_EQ(big.Stack(), std::vector<std::string>{"CANCEL"});
    big.Call("DllUnInitalize");
}

TEST_F(DialogStack, ADialogThatCannotBeCreatedAnswersWithoutShowing) {
    // An owner handle that names no window: the platform refuses the dialog.
    HWND notAWindow = (HWND)(UINT_PTR)0x0BADF00C;
    // Should the value happen to name a real window, the export would show a dialog and the test
    // would prove nothing.
    ASSERT_FALSE(IsWindow(notAWindow));
    for (const Export& e : Exports) {
        SCOPED_TRACE(e.name);
        host.Args({"Z:\\none.png", "Title", "Message", "Detail"});
        // No dialog is expected, so the wait is 1.5 s for each export instead of the default 8 s.
        EXPECT_FALSE(Show(e.name, nullptr, notAWindow, 1500)) << "a dialog was shown";
        std::vector<std::string> expected = {e.failureAnswer};
        // The texts are taken even when creation fails; the warning dialog leaves its fourth
        // string, giving {"CANCEL", "Detail"}.
        if (e.texts == 3) expected.push_back("Detail");
        EXPECT_EQ(host.Stack(), expected);
        host.ClearStack();
    }
}

}  // namespace
