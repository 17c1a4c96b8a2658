// InitBkSkin and SetBtnSkin called through the built DLL as the installer calls them.
#include <gtest/gtest.h>
#include "support/HeapUsage.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"

namespace {

typedef std::vector<std::string> Strings;

struct DllSkinExports : ::testing::Test {
    PluginHost host;
    HWND installer = nullptr, page = nullptr, dead = nullptr;
    void SetUp() override {
        host.Call("DllInitalize");
        installer = MakeTopWindow(WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, "installer");
        page = MakeChild(installer, "BUTTON", "", BS_PUSHBUTTON, 0, 0, 80, 30);
        dead = MakeChild(installer, "STATIC", "", 0, 0, 0, 10, 10);
        DestroyWindow(dead);
    }
    void TearDown() override {
        DestroyWindow(installer);
        host.Call("DllUnInitalize");
    }
    Strings Call(const char* name, const Strings& args) {
        host.ClearStack();
        host.Args(args);
        host.Call(name, installer);
        return host.Stack();
    }
};

TEST_F(DllSkinExports, InitBkSkinAnswers) {
    struct Case {
        Strings args, left;
    } cases[] = {
        {{"0", "C:\\back.jpg", "x"}, {"error", "C:\\back.jpg", "x"}},
        {{HandleText(page), "", "x"}, {"error", "x"}},
        {{HandleText(dead), "C:\\back.jpg", "x"}, {"error", "x"}},
        {{HandleText(page), "C:\\back.jpg", "x"}, {"sucess", "x"}},
        {{HandleText(page), "C:\\other.jpg", "x"}, {"sucess", "x"}},  // the same window again
    };
    for (const Case& c : cases) EXPECT_EQ(Call("InitBkSkin", c.args), c.left) << c.args[0] << " " << c.args[1];
    // Skinned by the background, the button is no button to SetBtnSkin and keeps
    // working through its own procedure.
    EXPECT_EQ(Call("SetBtnSkin", {HandleText(page), "C:\\sprite.bmp", "x"}), Strings{"x"});
    SetWindowTextA(page, "still a button");
    char text[32] = {0};
    GetWindowTextA(page, text, sizeof(text));
    EXPECT_STREQ(text, "still a button");
}

TEST_F(DllSkinExports, SetBtnSkinTakesBothValuesAndPushesNothing) {
    EXPECT_EQ(Call("SetBtnSkin", {HandleText(dead), "C:\\sprite.bmp", "x"}), Strings{"x"});
    EXPECT_EQ(Call("SetBtnSkin", {"0", "C:\\sprite.bmp", "x"}), Strings{"x"});
    EXPECT_EQ(Call("SetBtnSkin", {HandleText(page), "C:\\sprite.bmp", "x"}), Strings{"x"});
    EXPECT_EQ(Call("SetBtnSkin", {HandleText(page), "C:\\sprite2.bmp"}), Strings{});
    // Now a button, the window is no background for InitBkSkin.
    EXPECT_EQ(Call("InitBkSkin", {HandleText(page), "C:\\back.jpg"}), Strings{"error"});
}

TEST_F(DllSkinExports, CallsOnDeadWindowsKeepAndLogNothing) {
    TempDir dir;
    auto calls = [&] {
        for (int i = 0; i < 2000; ++i) {
            Call("SetBtnSkin", {HandleText(dead), "C:\\sprite.bmp"});
            Call("InitBkSkin", {HandleText(dead), "C:\\back.jpg"});
        }
    };
    calls();
    size_t before = HeapBytesInUse();
    calls();
    // A button object kept per call would be some 40 bytes times 2000.
    EXPECT_LT((long)(HeapBytesInUse() - before), 8 * 1024L);
    EXPECT_EQ(dir.Read("dumpfile.txt"), "");
}

}  // namespace
