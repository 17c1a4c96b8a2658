// Under code page 936 the dialogs' built-in captions read back as the right
// Chinese characters, and so do Chinese texts from the installer.
#include <gtest/gtest.h>
#include "support/DialogWatcher.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"
#include "support/Xdo.h"

namespace {

TEST(DialogCaptionsCp936, BuiltInCaptionsReadBackAsUnicode) {
    ASSERT_EQ(GetACP(), 936u);
    struct Case {
        const char* name;
        const wchar_t* left;
        const wchar_t* right;
    };
    const Case cases[] = {
        {"ShowVersionDlg", L"\u662F", L"\u5426"},                                    // 是 否
        {"ShowRuningDlg", L"\u7ACB\u5373\u5B89\u88C5", L"\u4E0B\u6B21\u518D\u8BF4"},  // 立即安装 下次再说
        {"ShowDiskSpaceDlg", L"\u5DF2\u5220\u9664,\u91CD\u8BD5",
         L"\u9009\u62E9\u5176\u4ED6\u8DEF\u5F84"},                                  // 已删除,重试 选择其他路径
        {"ShowWarningDlg", L"\u786E\u5B9A", L"\u53D6\u6D88"},                       // 确定 取消
    };
    TempDir dir;
    PluginHost host;
    host.Call("DllInitalize");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // "安装" and "提示" in code page 936, as an installer would write them.
        host.Args({"Z:\\none.png", "\xB0\xB2\xD7\xB0", "\xCC\xE1\xCA\xBE", "detail"});
        std::wstring left, right, title, message;
        DialogWatcher watcher([&](HWND d) {
            left = WindowTextW(GetDlgItem(d, 1007));
            right = WindowTextW(GetDlgItem(d, 1008));
            title = WindowTextW(d);
            message = WindowTextW(GetDlgItem(d, 1005));
            Xdo("mousemove " + ControlPoint(d, 1008) + " sleep 0.1 click 1");
        });
        host.Call(c.name);
        watcher.Join();
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
        EXPECT_EQ(title, L"\u5B89\u88C5");
        EXPECT_EQ(message, L"\u63D0\u793A");
        EXPECT_EQ(host.Pop(), "CANCEL");
        host.ClearStack();
    }
    host.Call("DllUnInitalize");
}

}  // namespace
