// What an accessibility client reads of skinned controls (MSAA through
// WM_GETOBJECT, in this process): a control that keeps the stock look reads
// exactly as its unskinned twin; a link, a named image button, the bar and
// the dialogs tell what they are, keep it current, and do their default
// action; the bar and the dialogs raise the events the stock ones do.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>
#include <string>
#include <vector>
#include "support/AccessibleRead.h"
#include "support/DialogWatcher.h"
#include "support/ImageFiles.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"
#include "support/WaitUntil.h"
#include "support/Xdo.h"

namespace {

// The events this thread's hook heard, in order.
struct Heard {
    DWORD event;
    HWND window;
    LONG object;
    std::wstring value;
};
std::vector<Heard> g_heard;

void CALLBACK OnEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG, DWORD, DWORD) {
    if (event != EVENT_SYSTEM_ALERT && event != EVENT_OBJECT_VALUECHANGE && event != EVENT_OBJECT_NAMECHANGE) return;
    std::wstring value = event == EVENT_OBJECT_VALUECHANGE && object == OBJID_CLIENT ? ReadAccessible(window).value
                                                                                     : std::wstring();
    g_heard.push_back({event, window, object, value});
}

std::vector<int> g_runs;
int __stdcall Execute(int position, HWND) {
    g_runs.push_back(position);
    return 0;
}

struct AccessibleControls : ::testing::Test {
    TempDir dir;
    PluginHost host;
    ExtraParameters extra = {};
    HWND parent = nullptr;
    HWINEVENTHOOK hook = nullptr;

    void SetUp() override {
        CoInitialize(nullptr);
        InitCommonControls();
        g_heard.clear();
        g_runs.clear();
        extra.ExecuteCodeSegment = Execute;
        host.Call("DllInitalize", nullptr, &extra);
        const COLORREF frames[5] = {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200), RGB(90, 90, 90), RGB(200, 200, 0)};
        dir.Write("sprite.bmp", SpriteBmp(40, 20, frames));
        WriteSolidBmp(dir.File("page.bmp"), 400, 300, RGB(30, 60, 90));
        parent = CreateWindowExA(0, "STATIC", "Window", WS_POPUP | WS_VISIBLE, 60, 60, 420, 320, nullptr, nullptr,
                                 nullptr, nullptr);
        hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, OnEvent, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    }
    void TearDown() override {
        if (hook) UnhookWinEvent(hook);
        DestroyWindow(parent);
        host.Call("DllUnInitalize", nullptr, &extra);
        CoUninitialize();
    }
    HWND Make(const char* cls, const char* text, DWORD style, int y) {
        return CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, 10, y, 180, 24, parent, nullptr, nullptr,
                               nullptr);
    }
    void Call(const char* name, const std::vector<std::string>& args) {
        host.Args(args);
        host.Call(name, parent, &extra);
        host.ClearStack();
    }
    size_t Heard(DWORD event, HWND window) const {
        size_t n = 0;
        for (const auto& h : g_heard) n += h.event == event && h.window == window;
        return n;
    }
};

// Each skin that keeps the stock look, on one of two twins: the other stays stock.
struct StockLook {
    const char* what;
    const char* cls;
    const char* text;
    DWORD style;
    const char* exportName;
    std::vector<std::string> args;  // after the handle; "@" the sprite, "#" the page image
};

TEST_F(AccessibleControls, ControlsThatKeepTheStockLookReadAsTheirUnskinnedTwin) {
    const StockLook cases[] = {
        {"button with a caption", "BUTTON", "&Next >", BS_PUSHBUTTON | WS_TABSTOP, "SetBtnSkin", {"@"}},
        {"check box", "BUTTON", "&Desktop icon", BS_AUTOCHECKBOX | WS_TABSTOP, "SetCheckSkin", {"@", "FFFFFF"}},
        {"radio button", "BUTTON", "&Full", BS_AUTORADIOBUTTON, "SetCheckSkin", {"@", "FFFFFF"}},
        {"transparent text", "STATIC", "Welcome && thanks", SS_LEFT, "SetTransparent", {"FFFFFF"}},
        {"background", "STATIC", "", SS_NOTIFY, "InitBkSkin", {"#"}},
    };
    int y = 4;
    for (const StockLook& c : cases) {
        SCOPED_TRACE(c.what);
        HWND stock = Make(c.cls, c.text, c.style, y);
        HWND skinned = Make(c.cls, c.text, c.style, y + 26);
        y += 56;
        std::vector<std::string> args = {HandleText(skinned)};
        for (const std::string& a : c.args) args.push_back(a == "@" ? dir.File("sprite.bmp") : a == "#" ? dir.File("page.bmp") : a);
        Call(c.exportName, args);
        ASSERT_NE(GetWindowLongPtrA(skinned, GWLP_WNDPROC), GetWindowLongPtrA(stock, GWLP_WNDPROC));
        AccessibleRead read = ReadAccessible(skinned);
        EXPECT_TRUE(read.found);
        EXPECT_EQ(DescribeAccessible(read), DescribeAccessible(ReadAccessible(stock)));
        // Kept equal as the check, the focus and the enabled state change.
        for (HWND w : {stock, skinned}) {
            SendMessageA(w, BM_SETCHECK, BST_CHECKED, 0);
            EnableWindow(w, FALSE);
        }
        EXPECT_EQ(DescribeAccessible(ReadAccessible(skinned)), DescribeAccessible(ReadAccessible(stock)));
        for (HWND w : {stock, skinned}) EnableWindow(w, TRUE);
        SetFocus(skinned);
        AccessibleRead focused = ReadAccessible(skinned);
        SetFocus(stock);
        EXPECT_EQ(DescribeAccessible(focused), DescribeAccessible(ReadAccessible(stock)));
    }
}

TEST_F(AccessibleControls, ALinkIsALinkNamedByItsTextWhoseDefaultActionRunsItsFunction) {
    HWND link = Make("STATIC", "Visit &the site", SS_NOTIFY, 40);
    Call("Link", {HandleText(link), "7"});
    AccessibleRead read = ReadAccessible(link);
    EXPECT_EQ(read.role, ROLE_SYSTEM_LINK);
    EXPECT_EQ(read.name, L"Visit the site");
    EXPECT_EQ(read.action, L"Jump");
    EXPECT_EQ(read.state & (STATE_SYSTEM_LINKED | STATE_SYSTEM_FOCUSABLE), STATE_SYSTEM_LINKED | STATE_SYSTEM_FOCUSABLE);
    EXPECT_EQ(read.value, L"");

    // Its name follows its text, and clients hear of the change.
    SetWindowTextA(link, "Read the && licence");
    EXPECT_EQ(ReadAccessible(link).name, L"Read the & licence");
    EXPECT_TRUE(WaitUntil([&] { return Heard(EVENT_OBJECT_NAMECHANGE, link) > 0; }, 5000));

    EnableWindow(link, FALSE);
    EXPECT_TRUE(ReadAccessible(link).state & STATE_SYSTEM_UNAVAILABLE);
    EnableWindow(link, TRUE);
    SetFocus(link);
    EXPECT_TRUE(ReadAccessible(link).state & STATE_SYSTEM_FOCUSED);

    // The function runs once, after the client's call returned.
    EXPECT_EQ(DoAccessibleAction(link), S_OK);
    EXPECT_TRUE(g_runs.empty());
    EXPECT_TRUE(WaitUntil([] { return !g_runs.empty(); }, 5000));
    EXPECT_EQ(g_runs, std::vector<int>{6});
}

TEST_F(AccessibleControls, AnImageButtonWithoutCaptionIsTheButtonSetAccNameNames) {
    HWND box = Make("BUTTON", "", BS_PUSHBUTTON, 40);
    Call("SetBtnSkin", {HandleText(box), dir.File("sprite.bmp")});
    // Unnamed, it reads as the stock button it is.
    HWND twin = Make("BUTTON", "", BS_PUSHBUTTON, 80);
    EXPECT_EQ(DescribeAccessible(ReadAccessible(box)), DescribeAccessible(ReadAccessible(twin)));

    Call("SetAccName", {HandleText(box), "Close"});
    EXPECT_EQ(host.Depth(), 0u);
    AccessibleRead read = ReadAccessible(box);
    EXPECT_EQ(read.role, ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(read.name, L"Close");
    EXPECT_EQ(read.action, L"Press");
    EXPECT_TRUE(read.state & STATE_SYSTEM_FOCUSABLE);
    EXPECT_TRUE(WaitUntil([&] { return Heard(EVENT_OBJECT_NAMECHANGE, box) > 0; }, 5000));

    SendMessageA(box, BM_SETSTATE, TRUE, 0);
    EXPECT_TRUE(ReadAccessible(box).state & STATE_SYSTEM_PRESSED);
    SendMessageA(box, BM_SETSTATE, FALSE, 0);
    EnableWindow(box, FALSE);
    EXPECT_TRUE(ReadAccessible(box).state & STATE_SYSTEM_UNAVAILABLE);
    EnableWindow(box, TRUE);

    // The default action clicks it: its function runs.
    Call("OnBtnClick", {HandleText(box), "3"});
    EXPECT_EQ(DoAccessibleAction(box), S_OK);
    EXPECT_TRUE(WaitUntil([] { return !g_runs.empty(); }, 5000));
    EXPECT_EQ(g_runs, std::vector<int>{2});

    // A window that is no skinned button is left as it is.
    std::string before = DescribeAccessible(ReadAccessible(twin));
    Call("SetAccName", {HandleText(twin), "Minimize"});
    EXPECT_EQ(DescribeAccessible(ReadAccessible(twin)), before);
}

TEST_F(AccessibleControls, TheBarsValueIsThePercentageItPaintsAndEachStepRaisesOneChange) {
    HWND bar = CreateWindowExA(0, "msctls_progress32", "", WS_CHILD | WS_VISIBLE, 10, 40, 300, 20, parent, nullptr,
                               nullptr, nullptr);
    ASSERT_TRUE(bar);
    SendMessageA(bar, PBM_SETRANGE32, 0, 200);
    Call("InitProgress", {HandleText(bar)});
    AccessibleRead read = ReadAccessible(bar);
    EXPECT_EQ(read.role, ROLE_SYSTEM_PROGRESSBAR);
    EXPECT_EQ(read.value, L"0%");
    EXPECT_EQ(read.name, L"");
    // Two positions a percent: 100 changes of what it paints.
    for (int position = 1; position <= 200; ++position) SendMessageA(bar, PBM_SETPOS, position, 0);
    EXPECT_EQ(ReadAccessible(bar).value, L"100%");
    EXPECT_TRUE(WaitUntil([&] { return Heard(EVENT_OBJECT_VALUECHANGE, bar) >= 100; }, 10000));
    std::vector<std::wstring> values;
    for (const auto& h : g_heard)
        if (h.event == EVENT_OBJECT_VALUECHANGE && h.window == bar) values.push_back(h.value);
    ASSERT_EQ(values.size(), 100u);
    // The same position again paints nothing new and raises nothing.
    SendMessageA(bar, PBM_SETPOS, 200, 0);
    SendMessageA(bar, PBM_SETPOS, 199, 0);  // 99.5% still paints "100%"
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    EXPECT_EQ(Heard(EVENT_OBJECT_VALUECHANGE, bar), 100u);
}

// A client may keep the object after the window, and its skin, are gone.
TEST_F(AccessibleControls, AnObjectKeptAfterItsWindowAnswersNotConnected) {
    HWND link = Make("STATIC", "Visit the site", SS_NOTIFY, 40);
    HWND bar = CreateWindowExA(0, "msctls_progress32", "", WS_CHILD | WS_VISIBLE, 10, 80, 300, 20, parent, nullptr,
                               nullptr, nullptr);
    Call("Link", {HandleText(link), "1"});
    Call("InitProgress", {HandleText(bar)});
    for (HWND window : {link, bar}) {
        IAccessible* kept = nullptr;
        ASSERT_EQ(AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible), (void**)&kept), S_OK);
        DestroyWindow(window);
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR name = nullptr;
        EXPECT_TRUE(FAILED(kept->get_accName(self, &name)));
        EXPECT_EQ(name, nullptr);
        VARIANT role;
        VariantInit(&role);
        EXPECT_TRUE(FAILED(kept->get_accRole(self, &role)));
        EXPECT_TRUE(FAILED(kept->accDoDefaultAction(self)));
        kept->Release();
    }
    EXPECT_TRUE(g_runs.empty());
}

// The plug-in's question to its windows has a registered name anyone can
// send; without this process's key nothing is written where it points.
TEST_F(AccessibleControls, AFactsQuestionWithoutTheProcesssKeyWritesNothing) {
    HWND link = Make("STATIC", "Visit the site", SS_NOTIFY, 40);
    Call("Link", {HandleText(link), "1"});
    UINT question = RegisterWindowMessageA("PomerelAccessibleFacts");
    std::vector<unsigned char> target(1024, 0xAA);
    for (WPARAM key : {(WPARAM)0, (WPARAM)1, (WPARAM)0x12345679}) {
        EXPECT_EQ(SendMessageA(link, question, key, (LPARAM)target.data()), 0);
        EXPECT_EQ(target, std::vector<unsigned char>(1024, 0xAA));
    }
    EXPECT_EQ(ReadAccessible(link).role, ROLE_SYSTEM_LINK);
}

// Read on the watcher's thread, a client in another apartment.
struct DialogRead {
    AccessibleRead dialog, close, icon, title, message, left;
};

TEST_F(AccessibleControls, AMessageDialogIsADialogNamedByItsTitleWithItsPartsReadable) {
    const char* exports[] = {"ShowVersionDlg", "ShowRuningDlg", "ShowDiskSpaceDlg", "ShowWarningDlg"};
    for (const char* name : exports) {
        SCOPED_TRACE(name);
        g_heard.clear();
        DialogRead seen;
        HWND shown = nullptr;
        DialogWatcher watcher([&](HWND d) {
            CoInitialize(nullptr);
            shown = d;
            seen.dialog = ReadAccessible(d);
            seen.close = ReadAccessible(GetDlgItem(d, 1003));
            HWND icon = GetDlgItem(d, 1004);
            if (!IsWindowVisible(icon)) icon = GetDlgItem(d, 1009);
            seen.icon = ReadAccessible(icon);
            seen.title = ReadAccessible(GetDlgItem(d, 1001));
            seen.message = ReadAccessible(GetDlgItem(d, 1005));
            seen.left = ReadAccessible(GetDlgItem(d, 1007));
            CoUninitialize();
            Xdo("key Escape");
        });
        host.Args({dir.File("none.png"), "Pomerel Test", "The message", "The detail"});
        host.Call(name, parent, &extra);
        watcher.Join();
        host.ClearStack();
        ASSERT_TRUE(shown);
        EXPECT_EQ(seen.dialog.role, ROLE_SYSTEM_DIALOG);
        EXPECT_EQ(seen.dialog.name, L"Pomerel Test");
        EXPECT_EQ(seen.close.role, ROLE_SYSTEM_PUSHBUTTON);
        EXPECT_EQ(seen.close.name, L"Close");
        EXPECT_EQ(seen.icon.role, ROLE_SYSTEM_GRAPHIC);
        EXPECT_EQ(seen.icon.name, L"");
        EXPECT_EQ(seen.title.name, L"Pomerel Test");
        EXPECT_EQ(seen.message.name, L"The message");
        EXPECT_FALSE(seen.left.name.empty());
        EXPECT_EQ(Heard(EVENT_SYSTEM_ALERT, shown), 1u);
    }
}

}  // namespace
