// The captions SetDlgBtnText gives the dialogs, read back from the buttons
// while the dialogs are up; the built-in captions again in a fresh run.
// Code page 936, where the built-in captions read right in both builds.
#include <gtest/gtest.h>
#include "support/DialogWatcher.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"
#include "support/Xdo.h"

namespace {

struct Captions {
    std::wstring left, right;
    std::string answer;
};

// Shows one dialog, reads its two captions and answers with the right button.
Captions ShowAndRead(PluginHost& host, const char* exportName) {
    Captions read;
    host.ClearStack();
    if (!strcmp(exportName, "ShowWarningDlg")) host.Args({"Z:\\none.png", "title", "message"});
    else host.Args({"Z:\\none.png", "title", "message", "detail"});
    DialogWatcher watcher([&](HWND d) {
        read.left = WindowTextW(GetDlgItem(d, 1007));
        read.right = WindowTextW(GetDlgItem(d, 1008));
        Xdo("mousemove " + ControlPoint(d, 1008) + " sleep 0.1 click 1");
    });
    host.Call(exportName);
    watcher.Join();
    EXPECT_FALSE(watcher.rescued) << exportName << ": the right button did not end the dialog";
    read.answer = host.Depth() ? host.Pop() : "";
    host.ClearStack();
    return read;
}

const wchar_t* const Version[2] = {L"\u662F", L"\u5426"};                                    // 是 否
const wchar_t* const Running[2] = {L"\u7ACB\u5373\u5B89\u88C5", L"\u4E0B\u6B21\u518D\u8BF4"};  // 立即安装 下次再说
const wchar_t* const DiskSpace[2] = {L"\u5DF2\u5220\u9664,\u91CD\u8BD5",
                                     L"\u9009\u62E9\u5176\u4ED6\u8DEF\u5F84"};              // 已删除,重试 选择其他路径
const wchar_t* const Warning[2] = {L"\u786E\u5B9A", L"\u53D6\u6D88"};                       // 确定 取消

TEST(DialogButtonTextCp936, NewCaptionsForTheRunThenTheBuiltInOnesInAFreshRun) {
    ASSERT_EQ(GetACP(), 936u);
    TempDir dir;
    {
        PluginHost host;
        host.Call("DllInitalize");
        auto set = [&](const std::vector<std::string>& args) {
            host.ClearStack();
            host.Args(args);
            host.Call("SetDlgBtnText");
            EXPECT_EQ(host.Depth(), 0u);
        };
        set({"Version", "Yes", "No"});
        set({"Runing", "", "\xD2\xD4\xBA\xF3"});  // an empty caption keeps the built-in one; "以后"
        set({"DiskSpace", "Retry", "Another folder"});
        set({"DiskSpace", "", ""});                // and an empty pair brings both back
        set({"Warning", "OK", "Cancel"});
        set({"version", "x", "y"});                // not a dialog's name: nothing changes
        set({"Warning", "&OK", "Cancel"});         // the last call holds

        struct Case {
            const char* exportName;
            std::wstring left, right;
        } cases[] = {
            {"ShowVersionDlg", L"Yes", L"No"},
            {"ShowRuningDlg", Running[0], L"\u4EE5\u540E"},
            {"ShowDiskSpaceDlg", DiskSpace[0], DiskSpace[1]},
            {"ShowWarningDlg", L"&OK", L"Cancel"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.exportName);
            Captions read = ShowAndRead(host, c.exportName);
            EXPECT_EQ(read.left, c.left);
            EXPECT_EQ(read.right, c.right);
            EXPECT_EQ(read.answer, "CANCEL");  // the right button still answers as before
        }
        // Another dialog of the same kind later in the run keeps them.
        Captions again = ShowAndRead(host, "ShowVersionDlg");
        EXPECT_EQ(again.left, L"Yes");
        EXPECT_EQ(again.right, L"No");
        host.Call("DllUnInitalize");
    }
    // The host freed the plug-in: the next load is a fresh run.
    ASSERT_EQ(GetModuleHandleA(PluginHost::UnicodeFlavour() ? POMEREL_UNICODE_DLL_PATH : POMEREL_DLL_PATH), nullptr);
    PluginHost host;
    host.Call("DllInitalize");
    struct Case {
        const char* exportName;
        const wchar_t* const* builtIn;
    } cases[] = {{"ShowVersionDlg", Version}, {"ShowRuningDlg", Running}, {"ShowDiskSpaceDlg", DiskSpace},
                 {"ShowWarningDlg", Warning}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exportName);
        Captions read = ShowAndRead(host, c.exportName);
        EXPECT_EQ(read.left, c.builtIn[0]);
        EXPECT_EQ(read.right, c.builtIn[1]);
    }
    host.Call("DllUnInitalize");
    EXPECT_EQ(dir.Read("dumpfile.txt"), "");
}

}  // namespace
