// DllInitalize / DllUnInitalize as the installer calls them.
#include <gtest/gtest.h>
#include <map>
#include "support/PluginHost.h"
#include <commctrl.h>
#include "support/ImportHook.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"

namespace {

TEST(Lifecycle, ExportsTakeAndPushNothing) {
    PluginHost host;
    host.Args({"a", "b"});
    host.Call("DllInitalize");
    host.Call("DllUnInitalize");
    EXPECT_EQ(host.Stack(), (std::vector<std::string>{"a", "b"}));
}

// There is nothing to compare: the test passes if both calls return without a crash.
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
    // The installer looks exports up by their plain names, so the underscore of the C calling
    // convention must not appear.
    EXPECT_EQ(host.Proc("_DllInitalize"), nullptr);
}

// The host frees the module after each call unless the plug-in registers
// itself; the record's fourth entry is how.
struct RecordingHost {
    // Static because the host interface takes a plain function pointer, which carries no object.
    // The values outlast a test, so each test sets registrations to 0 before it counts.
    static int registrations;
    static HMODULE module;
    static PluginCallback callback;
    static int __stdcall Register(HMODULE m, PluginCallback cb) {
        // Answers 0 to a first registration and 1 when the same module and callback come again, as
        // on the second export call below.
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

TEST(Lifecycle, RegistersItsModuleWithAHostWhoseInterfaceHasTheCallback) {
    PluginHost host;
    ExecFlags flags = {};
    flags.plugin_api_version = 0x00010000;  // what makensis 3 builds into its installers
    ExtraParameters extra = {};
    extra.execFlags = &flags;
    extra.RegisterPluginCallback = RecordingHost::Register;
    RecordingHost::registrations = 0;
    host.Call("DllInitalize", nullptr, &extra);
    // RecordCall registers on each export call, not once per run, so the count is 1 here and 2
    // after DllUnInitalize.
    EXPECT_EQ(RecordingHost::registrations, 1);
    EXPECT_EQ(RecordingHost::module, host.module);
    ASSERT_NE(RecordingHost::callback, nullptr);
    // Both messages must be answered with 0, and DllUnInitalize must still work after the callback
    // has handled them.
    EXPECT_EQ(RecordingHost::callback(1), 0u);
    EXPECT_EQ(RecordingHost::callback(0), 0u);
    host.Call("DllUnInitalize", nullptr, &extra);
    EXPECT_EQ(RecordingHost::registrations, 2);
}

TEST(Lifecycle, AnOlderHostIsNeverAskedForTheCallback) {
    PluginHost host;
    // Its record ends after three entries: the fourth would lie in a page
    // that cannot be read, and reading it crashes the test.
    BYTE* pages = (BYTE*)VirtualAlloc(nullptr, 8192, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    ASSERT_NE(pages, nullptr);
    DWORD old;
    // The second page becomes unreadable, while the first stays usable for the record.
    VirtualProtect(pages + 4096, 4096, PAGE_NOACCESS, &old);
    // Places three pointers flush against the end of the first page. With 4-byte pointers the
    // record starts at offset 4084 and ends at 4095, so a fourth entry would be read at 4096, in
    // the forbidden page.
    void** record = (void**)(pages + 4096 - 3 * sizeof(void*));
    ExecFlags flags = {};
    // 0x0000FFFF is one below the 0x00010000 that the registering test uses, so the version
    // comparison is tried right at its edge. RecordCall must compare the version before it looks
    // at the callback entry.
    for (int version : {0, 0x0000FFFF}) {
        flags.plugin_api_version = version;
        record[0] = &flags;
        record[1] = record[2] = nullptr;
        host.Call("DllInitalize", nullptr, (ExtraParameters*)record);
        host.Call("DllUnInitalize", nullptr, (ExtraParameters*)record);
    }
    VirtualFree(pages, 0, MEM_RELEASE);
    SUCCEED();
}

TEST(Lifecycle, ARecordWithoutExecFlagsIsLeftAlone) {
    PluginHost host;
    // execFlags stays null although a callback is set. Without the flags there is no version to
    // check, so RecordCall must neither read through the null pointer nor register.
    ExtraParameters extra = {};
    extra.RegisterPluginCallback = RecordingHost::Register;
    RecordingHost::registrations = 0;
    host.Call("DllInitalize", nullptr, &extra);
    host.Call("DllUnInitalize", nullptr, &extra);
    EXPECT_EQ(RecordingHost::registrations, 0);
}

// Skinned windows after DllUnInitalize: stock controls again, nothing logged,
// and they can be skinned again.
struct LifecycleReleased : ::testing::Test {
    TempDir dir;
    PluginHost host;
    HWND installer = nullptr, page = nullptr, button = nullptr, link = nullptr, bar = nullptr;
    // The window procedure of each control before it is skinned. A different one later means that
    // the window is subclassed, the same one that it is stock again.
    std::map<HWND, LONG> stock;
    void SetUp() override {
        // Registers the progress bar's window class, without which the bar below could not be
        // created.
        InitCommonControls();
        installer = MakeTopWindow(WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, "installer");
        page = MakeChild(installer, "STATIC", "", 0, 0, 0, 300, 150);
        button = MakeChild(installer, "BUTTON", "Next", BS_PUSHBUTTON, 10, 160, 80, 25, 1);
        link = MakeChild(installer, "STATIC", "a link", SS_NOTIFY, 100, 160, 80, 16, 2);
        bar = MakeChild(installer, PROGRESS_CLASSA, "", 0, 190, 160, 100, 20, 3);
        for (HWND w : {page, button, link, bar}) stock[w] = GetWindowLongA(w, GWL_WNDPROC);
    }
    // Leaves out DllUnInitalize, since the tests call it themselves as the step they examine.
    void TearDown() override { DestroyWindow(installer); }
    // Puts a different kind of skin on each of the four windows. It can run again after
    // DllUnInitalize, because it starts with DllInitalize. Only InitBkSkin leaves an answer, which
    // is popped so that the next call finds just its own arguments.
    void Skin() {
        host.Call("DllInitalize");
        host.Args({HandleText(page), "C:\\back.jpg"});
        host.Call("InitBkSkin", installer);
        EXPECT_EQ(host.Pop(), "sucess");
        host.Args({HandleText(button), "C:\\sprite.bmp"});
        host.Call("SetBtnSkin");
        host.Args({HandleText(link), "1"});
        host.Call("Link");
        host.Args({HandleText(bar)});
        host.Call("InitProgress");
        for (HWND w : {page, button, link, bar}) EXPECT_NE(GetWindowLongA(w, GWL_WNDPROC), stock[w]);
    }
    // Compares the procedures and then uses the controls, since a restored procedure alone would
    // not show that they still work.
    void ExpectStock() {
        for (HWND w : {page, button, link, bar}) EXPECT_EQ(GetWindowLongA(w, GWL_WNDPROC), stock[w]);
        // The stock controls answer as stock controls.
        SendMessageA(bar, PBM_SETRANGE32, 0, 50);
        SendMessageA(bar, PBM_SETPOS, 20, 0);
        EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 20);
        SetWindowTextA(button, "Install");
        char text[32] = {0};
        GetWindowTextA(button, text, sizeof(text));
        EXPECT_STREQ(text, "Install");
        // "a link" has 6 characters: the static kept its text through skinning and release.
        EXPECT_EQ(SendMessageA(link, WM_GETTEXTLENGTH, 0, 0), 6);
        EXPECT_EQ(dir.Read("dumpfile.txt"), "");
    }
};

TEST_F(LifecycleReleased, UnInitalizeGivesEveryWindowItsProcedureBackAndDllInitalizeSkinsAgain) {
    Skin();
    host.Call("DllUnInitalize");
    ExpectStock();
    Skin();
    host.Call("DllUnInitalize");
    ExpectStock();
    host.Call("DllUnInitalize");  // once more: nothing left to do
    ExpectStock();
}

// Carries the host to the worker thread; Run is static because CreateThread takes a plain function
// with one pointer.
struct UnInitalizeCall {
    PluginHost* host;
    static DWORD WINAPI Run(void* self) {
        ((UnInitalizeCall*)self)->host->Call("DllUnInitalize");
        return 0;
    }
};

TEST_F(LifecycleReleased, FromTheInstallThreadWhileTheWindowThreadRuns) {
    Skin();
    // A section at the end of the installation: the windows are the window
    // thread's, which goes on pumping its messages meanwhile.
    UnInitalizeCall call = {&host};
    HANDLE thread = CreateThread(nullptr, 0, UnInitalizeCall::Run, &call, 0, nullptr);
    DWORD start = GetTickCount();
    while (MsgWaitForMultipleObjects(1, &thread, FALSE, 10000, QS_ALLINPUT) != WAIT_OBJECT_0 &&
           GetTickCount() - start < 10000) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0);
    CloseHandle(thread);
    ExpectStock();
}

}  // namespace

namespace {

TEST(LifecycleForeignWindow, ASubclassTheSystemRefusesIsAnsweredAsAFailureAndLeavesNoEntry) {
    TempDir dir;
    PluginHost host;
    host.Call("DllInitalize");
    // The desktop window belongs to another process: it cannot be subclassed.
    HWND desktop = GetDesktopWindow();
    LONG before = GetWindowLongA(desktop, GWL_WNDPROC);
    for (int round = 0; round < 2; ++round) {
        // A second call would answer "sucess" if the first had left an entry.
        host.Args({HandleText(desktop), "C:\\back.jpg"});
        host.Call("InitBkSkin");
        EXPECT_EQ(host.Stack(), std::vector<std::string>{"error"}) << round;
        host.ClearStack();
    }
    host.Args({HandleText(desktop), "C:\\sprite.bmp"});
    host.Call("SetBtnSkin");
    host.Args({HandleText(desktop)});
    host.Call("InitProgress");
    host.Args({HandleText(desktop), "C:\\back.jpg"});
    host.Call("InitBkSkin");
    EXPECT_EQ(host.Stack(), std::vector<std::string>{"error"});
    EXPECT_EQ(GetWindowLongA(desktop, GWL_WNDPROC), before);
    host.Call("DllUnInitalize");
    EXPECT_EQ(dir.Read("dumpfile.txt"), "");
}

}  // namespace
