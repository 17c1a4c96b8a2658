// DllInitalize / DllUnInitalize as the installer calls them.
#include <gtest/gtest.h>
#include "support/PluginHost.h"
#include "support/ImportHook.h"

namespace {

TEST(Lifecycle, ExportsTakeAndPushNothing) {
    PluginHost host;
    host.Args({"a", "b"});
    host.Call("DllInitalize");
    host.Call("DllUnInitalize");
    EXPECT_EQ(host.Stack(), (std::vector<std::string>{"a", "b"}));
}

TEST(Lifecycle, WorksWithoutAStack) {
    PluginHost host;
    host.CallWithoutStack("DllInitalize");
    host.CallWithoutStack("DllUnInitalize");
    SUCCEED();
}

TEST(Lifecycle, ExportsUndecoratedNames) {
    PluginHost host;
    EXPECT_NE(host.Proc("DllInitalize"), nullptr);
    EXPECT_NE(host.Proc("DllUnInitalize"), nullptr);
    EXPECT_EQ(host.Proc("_DllInitalize"), nullptr);
}

// The host frees the module after each call unless the plug-in registers
// itself; the record's fourth entry is how.
struct RecordingHost {
    static int registrations;
    static HMODULE module;
    static PluginCallback callback;
    static int __stdcall Register(HMODULE m, PluginCallback cb) {
        int already = registrations > 0 && m == module && cb == callback;
        ++registrations;
        module = m;
        callback = cb;
        return already;
    }
};
int RecordingHost::registrations = 0;
HMODULE RecordingHost::module = nullptr;
PluginCallback RecordingHost::callback = nullptr;

TEST(Lifecycle, RegistersItsModuleWithTheHost) {
    PluginHost host;
    ExtraParameters extra = {};
    extra.RegisterPluginCallback = RecordingHost::Register;
    host.Call("DllInitalize", nullptr, &extra);
    EXPECT_EQ(RecordingHost::registrations, 1);
    EXPECT_EQ(RecordingHost::module, host.module);
    ASSERT_NE(RecordingHost::callback, nullptr);
    EXPECT_EQ(RecordingHost::callback(1), 0u);
    EXPECT_EQ(RecordingHost::callback(0), 0u);
    host.Call("DllUnInitalize", nullptr, &extra);
    EXPECT_EQ(RecordingHost::registrations, 2);
}

}  // namespace
