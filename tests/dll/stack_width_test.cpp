// The two builds differ in the width of a stack character only: the 8-bit
// build's entries are 8 + string size bytes of system code page text, the
// Unicode build's 8 + 2 x string size bytes of UTF-16, and the host frees
// either with GlobalFree.
#include <gtest/gtest.h>
#include <functional>
#include "support/PluginHost.h"
#include "support/TestWindows.h"

namespace {

typedef std::vector<std::string> Strings;

// Runs `body` once against each build, with a started plug-in and a window.
void ForBothBuilds(int stringSize, const std::function<void(PluginHost&, HWND)>& body) {
    for (bool unicode : {false, true}) {
        SCOPED_TRACE(unicode ? "x86-unicode" : "x86-ansi");
        PluginHost host(stringSize, unicode);
        host.Call("DllInitalize");
        HWND window = MakeTopWindow(WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, "width");
        body(host, window);
        host.ClearStack();
        DestroyWindow(window);
        host.Call("DllUnInitalize");
    }
}

TEST(StackWidth, AnswersAreEntriesOfTheBuildsWidth) {
    ForBothBuilds(16, [](PluginHost& host, HWND window) {
        host.Args({HandleText(window), "C:\\back.png"});
        host.Call("InitBkSkin", window);
        ASSERT_EQ(host.Depth(), 1u);
        EXPECT_EQ(GlobalSize(host.top), (SIZE_T)(8 + 16 * (host.unicode ? 2 : 1)));
        if (host.unicode) EXPECT_STREQ((const wchar_t*)host.top->text, L"sucess");
        else EXPECT_STREQ(host.top->text, "sucess");
    });
}

// Integers parse by the same rules in UTF-16, up to the same 127 characters.
TEST(StackWidth, HandlesParseAlikeInBothWidths) {
    ForBothBuilds(1024, [](PluginHost& host, HWND window) {
        char hex[32], octal[32];
        sprintf(hex, "0x%x", (unsigned)(UINT_PTR)window);
        sprintf(octal, "0%o", (unsigned)(UINT_PTR)window);
        // 127 zeros and then the handle: only the zeros count, so no window,
        // and a call without a window leaves the path.
        const std::string padded = std::string(127, '0') + HandleText(window);
        const Strings skinned = {"sucess"}, stopped = {"error", "C:\\back.png"};
        const struct {
            std::string handle;
            Strings left;
        } cases[] = {{hex, skinned}, {octal, skinned}, {HandleText(window) + "junk", skinned},
                     {"+" + HandleText(window), stopped}, {padded, stopped}};
        for (const auto& c : cases) {
            host.ClearStack();
            host.Args({c.handle, "C:\\back.png"});
            host.Call("InitBkSkin", window);
            EXPECT_EQ(host.Stack(), c.left) << c.handle.substr(0, 20);
        }
    });
}

}  // namespace
