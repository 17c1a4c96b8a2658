// What the colour exports and OnBtnClick take off the installer's stack and
// leave on it, for every kind of window they can be given.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include "support/ImageFiles.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"

namespace {

typedef std::vector<std::string> Strings;

// The kind of skin an export changes. NoHandle marks one that takes no window handle, so its
// values start at the top of the stack.
enum Target { NoHandle, ButtonTarget, LinkTarget, BarTarget };

struct Export {
    const char* name;
    Target target;   // the skin it changes
    Strings values;  // after the handle
    bool takesHandle() const { return target != NoHandle; }
};

// The values mix proper colours with "", "123", "bad" and "none", because the number of values
// taken must not depend on whether they can be read.
const Export kExports[] = {
    {"SetLinkColors", LinkTarget, {"FF0000", "0x00FF00", "#0000FF", "none"}},
    {"SetBtnTextColors", ButtonTarget, {"FFFFFF", "", "123", "bad", "none"}},
    {"SetProgressTextColor", BarTarget, {"none"}},
    {"SetDlgTextColors", NoHandle, {"FFFFFF", "FFD700", "C0C0C0"}},
    {"OnBtnClick", ButtonTarget, {"5"}},
};

// Sets up a window of each kind: a skinned button, link and progress bar, a stock button and a
// destroyed static.
struct ColourClickStack : ::testing::Test {
    TempDir dir;
    PluginHost host;
    HWND installer = nullptr, button = nullptr, link = nullptr, bar = nullptr, plain = nullptr, dead = nullptr;
    void SetUp() override {
        host.Call("DllInitalize");
        installer = MakeTopWindow(WS_POPUP, 0, 0, 300, 200, "installer");
        button = MakeChild(installer, "BUTTON", "Go", BS_PUSHBUTTON, 0, 0, 80, 30, 101);
        link = MakeChild(installer, "STATIC", "site", SS_NOTIFY, 0, 40, 80, 20, 102);
        bar = MakeChild(installer, PROGRESS_CLASSA, "", 0, 0, 70, 200, 20, 103);
        plain = MakeChild(installer, "BUTTON", "Stock", BS_PUSHBUTTON, 0, 100, 80, 30, 104);
        dead = MakeChild(installer, "STATIC", "", 0, 0, 0, 10, 10, 105);
        DestroyWindow(dead);
        const COLORREF frames[5] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 180), RGB(90, 90, 90), RGB(0, 90, 90)};
        dir.Write("sprite.bmp", SpriteBmp(80, 30, frames));
        // One stack serves three calls: SetBtnSkin takes the first two values, Link the next two
        // and InitProgress the last. The depth of 0 afterwards proves that each took its own
        // share.
        host.Args({HandleText(button), dir.File("sprite.bmp"), HandleText(link), "3", HandleText(bar)});
        host.Call("SetBtnSkin");
        host.Call("Link");
        host.Call("InitProgress");
        EXPECT_EQ(host.Depth(), 0u);
    }
    // Reads the log after DllUnInitalize, so every test also checks that nothing was logged up to
    // and including the teardown.
    void TearDown() override {
        DestroyWindow(installer);
        host.Call("DllUnInitalize");
        EXPECT_EQ(dir.Read("dumpfile.txt"), "");
    }
    // "below" is pushed under the export's own values. An export that takes too few leaves some
    // above it, one that takes too many removes it, and an answer would lie on top.
    Strings Call(const Export& e, const std::string& handle) {
        host.ClearStack();
        Strings args;
        if (e.takesHandle()) args.push_back(handle);
        args.insert(args.end(), e.values.begin(), e.values.end());
        args.push_back("below");
        host.Args(args);
        host.Call(e.name, installer);
        return host.Stack();
    }
};

TEST_F(ColourClickStack, EveryExportTakesAllItsValuesAndAnswersNothing) {
    // Whatever the handle names: nothing, a window gone, a stock control,
    // a skin of its own kind or of another kind.
    for (const Export& e : kExports) {
        // The made-up number stands beside the destroyed window's handle, and installer is the
        // parent window itself rather than a control.
        for (HWND target : {(HWND)0, (HWND)0x12345678, dead, plain, button, link, bar, installer})
            EXPECT_EQ(Call(e, HandleText(target)), Strings{"below"}) << e.name << " " << HandleText(target);
        EXPECT_EQ(Call(e, "not a number"), Strings{"below"}) << e.name;
    }
}

TEST_F(ColourClickStack, AShortStackIsTakenAsFarAsItGoes) {
    for (const Export& e : kExports) {
        // The handle, where one is taken, is there in every round, so SetLinkColors meets stacks
        // of 1 to 5 entries and SetDlgTextColors, which takes none, stacks of 0 to 3.
        for (size_t given = 0; given <= e.values.size(); ++given) {
            host.ClearStack();
            Strings args;
            if (e.takesHandle()) args.push_back(HandleText(e.target == LinkTarget ? link : e.target == BarTarget ? bar : button));
            args.insert(args.end(), e.values.begin(), e.values.begin() + given);
            host.Args(args);
            host.Call(e.name, installer);
            EXPECT_EQ(host.Depth(), 0u) << e.name << " with " << given;
        }
        host.CallWithoutStack(e.name, installer);
    }
    // The skins still work after it: each answers as its stock control does.
    EXPECT_EQ(SendMessageA(bar, PBM_SETPOS, 40, 0), 0);
    // PBM_SETPOS returned the former position, 0; 40 lies inside the control's default range of 0
    // to 100, so it is kept unchanged.
    EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 40);
    char text[16] = {};
    GetWindowTextA(button, text, sizeof(text));
    EXPECT_STREQ(text, "Go");
}

}  // namespace
