// What Link, InitProgress and SetProgressSkin take off the installer's stack.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include "support/PluginHost.h"
#include "support/TempDir.h"

namespace {

struct LinkProgressStack : ::testing::Test {
    TempDir dir;  // a stray message to an unregistered window would log here
    PluginHost host;
    HWND text = CreateWindowExA(0, "STATIC", "link", WS_POPUP | SS_NOTIFY, 0, 0, 80, 20, nullptr, nullptr,
                                nullptr, nullptr);
    HWND bar = CreateWindowExA(0, PROGRESS_CLASSA, "", WS_POPUP, 0, 0, 200, 24, nullptr, nullptr, nullptr, nullptr);
    void TearDown() override {
        DestroyWindow(text);
        DestroyWindow(bar);
        EXPECT_EQ(dir.Read("dumpfile.txt"), "");
    }
};

TEST_F(LinkProgressStack, LinkLeavesTheAddressWhenThereIsNoWindow) {
    for (const char* handle : {"0", "12345678"}) {
        host.Args({handle, "7", "below"});
        host.Call("Link");
        EXPECT_EQ(host.Stack(), (std::vector<std::string>{"7", "below"})) << handle;
        host.ClearStack();
    }
}

TEST_F(LinkProgressStack, LinkTakesBothValuesEveryTime) {
    host.Args({HandleText(text), "7", HandleText(text), "9", "below"});
    host.Call("Link");
    EXPECT_EQ(host.Stack(), (std::vector<std::string>{HandleText(text), "9", "below"}));
    host.Call("Link");  // already a link: the second address is dropped
    EXPECT_EQ(host.Stack(), (std::vector<std::string>{"below"}));
}

TEST_F(LinkProgressStack, InitProgressTakesOnlyTheHandle) {
    for (std::string handle : {std::string("0"), std::string("12345678"), HandleText(bar), HandleText(bar)}) {
        host.Args({handle, "below"});
        host.Call("InitProgress");
        EXPECT_EQ(host.Stack(), (std::vector<std::string>{"below"})) << handle;
        host.ClearStack();
    }
}

TEST_F(LinkProgressStack, SetProgressSkinLeavesBothPathsWithoutAWindow) {
    for (const char* handle : {"0", "12345678"}) {
        host.Args({handle, "fill.png", "back.png", "below"});
        host.Call("SetProgressSkin");
        EXPECT_EQ(host.Stack(), (std::vector<std::string>{"fill.png", "back.png", "below"})) << handle;
        host.ClearStack();
    }
}

TEST_F(LinkProgressStack, SetProgressSkinConsumesBothPathsOnATakenBar) {
    host.Args({HandleText(bar), HandleText(bar), "fill.png", "back.png", "below"});
    host.Call("InitProgress");
    host.Call("SetProgressSkin");
    EXPECT_EQ(host.Stack(), (std::vector<std::string>{"below"}));
    // A fresh bar with an empty stack: both paths are empty, nothing breaks.
    HWND other = CreateWindowExA(0, PROGRESS_CLASSA, "", WS_POPUP, 0, 0, 200, 24, nullptr, nullptr, nullptr, nullptr);
    host.ClearStack();
    host.Args({HandleText(other)});
    host.Call("SetProgressSkin");
    EXPECT_EQ(host.Depth(), 0u);
    DestroyWindow(other);
}

TEST_F(LinkProgressStack, AnyRegisteredWindowIsLeftAlone) {
    // A link is not turned into a bar, nor a bar into a link.
    host.Args({HandleText(text), "5", HandleText(text), HandleText(bar), HandleText(bar), "3"});
    host.Call("Link");
    host.Call("InitProgress");
    host.Call("InitProgress");
    host.Call("Link");
    EXPECT_EQ(host.Depth(), 0u);
    // The bar still answers as a stock bar does, the link as the static it is.
    HWND stock = CreateWindowExA(0, PROGRESS_CLASSA, "", WS_POPUP, 0, 0, 200, 24, nullptr, nullptr, nullptr, nullptr);
    SendMessageA(stock, PBM_SETRANGE, 0, MAKELPARAM(0, 30000));
    SendMessageA(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 30000));
    for (int position : {40, 41, 40000, -3}) {
        EXPECT_EQ(SendMessageA(bar, PBM_SETPOS, position, 0), SendMessageA(stock, PBM_SETPOS, position, 0));
        EXPECT_EQ(SendMessageA(text, PBM_SETPOS, position, 0), 0);
    }
    DestroyWindow(stock);
}

}  // namespace
