// GetDpi called through the built DLL as the installer calls it: one answer,
// the screen's DPI as the installer process is told it, nothing else taken.
#include <gtest/gtest.h>
#include <windows.h>
#include "support/PluginHost.h"

namespace {

std::string ScreenDpiText() {
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return std::to_string(dpi);
}

TEST(DpiExport, PushesTheScreensDpiAndTakesNothing) {
    PluginHost host;
    host.Args({"below", "bottom"});
    // Before DllInitalize (from .onInit) and after it alike.
    host.Call("GetDpi");
    host.Call("DllInitalize");
    host.Call("GetDpi");
    host.Call("DllUnInitalize");
    std::string dpi = ScreenDpiText();
    EXPECT_EQ(host.Stack(), (std::vector<std::string>{dpi, dpi, "below", "bottom"}));
}

TEST(DpiExport, AnswersOnAnEmptyStackAndAtTheSmallestStringSize) {
    for (int size : {1024, 8}) {
        PluginHost host(size);
        host.Call("GetDpi");
        EXPECT_EQ(host.Stack(), std::vector<std::string>{ScreenDpiText()}) << size;
    }
}

}  // namespace
