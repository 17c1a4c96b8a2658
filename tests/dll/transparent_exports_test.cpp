// SetTransparent and SetCheckSkin called through the built DLL as the
// installer calls them: what each takes off the stack, what it answers, and
// which windows it takes.
#include <gtest/gtest.h>
#include "support/HeapUsage.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"

namespace {

typedef std::vector<std::string> Strings;

struct TransparentExports : ::testing::Test {
    PluginHost host;
    HWND installer = nullptr, dead = nullptr;
    void SetUp() override {
        host.Call("DllInitalize");
        installer = MakeTopWindow(WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, "installer");
        dead = MakeChild(installer, "STATIC", "", 0, 0, 0, 10, 10);
        DestroyWindow(dead);
    }
    void TearDown() override {
        DestroyWindow(installer);
        host.Call("DllUnInitalize");
    }
    HWND Make(const char* cls, DWORD style) { return MakeChild(installer, cls, "Text", style, 10, 10, 120, 20); }
    Strings Call(const char* name, const Strings& args) {
        host.ClearStack();
        host.Args(args);
        host.Call(name, installer);
        return host.Stack();
    }
};

TEST_F(TransparentExports, SetTransparentTakesTheControlsItCanDraw) {
    struct Case {
        const char* what;
        const char* cls;
        DWORD style;
        const char* color;
        const char* answer;
    } cases[] = {
        {"a label", "STATIC", SS_LEFT, "FFFFFF", "sucess"},
        {"a centred label", "STATIC", SS_CENTER | SS_NOTIFY, "#102030", "sucess"},
        {"a right label", "STATIC", SS_RIGHT, "0x00ff7F", "sucess"},
        {"a label without word wrap", "STATIC", SS_LEFTNOWORDWRAP, "000000", "sucess"},
        {"a check box", "BUTTON", BS_AUTOCHECKBOX, "FFFFFF", "sucess"},
        {"a three-state box", "BUTTON", BS_3STATE, "FFFFFF", "sucess"},
        {"a radio button", "BUTTON", BS_AUTORADIOBUTTON, "FFFFFF", "sucess"},
        {"a plain radio button", "BUTTON", BS_RADIOBUTTON | BS_LEFTTEXT, "FFFFFF", "sucess"},
        {"a push button", "BUTTON", BS_PUSHBUTTON, "FFFFFF", "error"},
        {"a group box", "BUTTON", BS_GROUPBOX, "FFFFFF", "error"},
        {"a push-like check box", "BUTTON", BS_AUTOCHECKBOX | BS_PUSHLIKE, "FFFFFF", "error"},
        {"a bitmap static", "STATIC", SS_BITMAP, "FFFFFF", "error"},
        {"an etched line", "STATIC", SS_ETCHEDHORZ, "FFFFFF", "error"},
        {"an edit field", "EDIT", 0, "FFFFFF", "error"},
        {"a short colour", "STATIC", SS_LEFT, "FFF", "error"},
        {"a long colour", "STATIC", SS_LEFT, "FFFFFFF", "error"},
        {"no colour", "STATIC", SS_LEFT, "", "error"},
        {"a colour by name", "STATIC", SS_LEFT, "white", "error"},
        {"a colour with a stray character", "STATIC", SS_LEFT, "FF FF00", "error"},
    };
    for (const Case& c : cases) {
        HWND control = Make(c.cls, c.style);
        EXPECT_EQ(Call("SetTransparent", {HandleText(control), c.color, "x"}), (Strings{c.answer, "x"})) << c.what;
        // Its own behaviour untouched, taken or not (a picture static keeps no text).
        SetWindowTextA(control, "Changed");
        char text[16] = {0};
        GetWindowTextA(control, text, sizeof(text));
        bool picture = !strcmp(c.cls, "STATIC") && (c.style & SS_TYPEMASK) >= SS_BITMAP;
        if (!picture) EXPECT_STREQ(text, "Changed") << c.what;
        DestroyWindow(control);
    }
    EXPECT_EQ(Call("SetTransparent", {HandleText(dead), "FFFFFF", "x"}), (Strings{"error", "x"}));
    EXPECT_EQ(Call("SetTransparent", {"0", "FFFFFF", "x"}), (Strings{"error", "x"}));
    EXPECT_EQ(Call("SetTransparent", {"0"}), (Strings{"error"})) << "a short stack";
}

TEST_F(TransparentExports, SetCheckSkinTakesCheckBoxesAndRadioButtons) {
    struct Case {
        const char* what;
        const char* cls;
        DWORD style;
        const char* path;
        const char* color;
        const char* answer;
    } cases[] = {
        {"a check box", "BUTTON", BS_AUTOCHECKBOX, "C:\\check.png", "FFFFFF", "sucess"},
        {"a three-state box", "BUTTON", BS_AUTO3STATE, "C:\\check.png", "FFFFFF", "sucess"},
        {"a radio button", "BUTTON", BS_AUTORADIOBUTTON, "C:\\check.png", "#FFFFFF", "sucess"},
        {"a label", "STATIC", SS_LEFT, "C:\\check.png", "FFFFFF", "error"},
        {"a push button", "BUTTON", BS_DEFPUSHBUTTON, "C:\\check.png", "FFFFFF", "error"},
        {"no image", "BUTTON", BS_AUTOCHECKBOX, "", "FFFFFF", "error"},
        {"a bad colour", "BUTTON", BS_AUTOCHECKBOX, "C:\\check.png", "12345", "error"},
    };
    for (const Case& c : cases) {
        HWND control = Make(c.cls, c.style);
        EXPECT_EQ(Call("SetCheckSkin", {HandleText(control), c.path, c.color, "x"}), (Strings{c.answer, "x"}))
            << c.what;
        DestroyWindow(control);
    }
    EXPECT_EQ(Call("SetCheckSkin", {HandleText(dead), "C:\\check.png", "FFFFFF", "x"}), (Strings{"error", "x"}));
    EXPECT_EQ(Call("SetCheckSkin", {"0", "C:\\check.png"}), (Strings{"error"})) << "a short stack";
}

TEST_F(TransparentExports, AgainOnTheSameControl) {
    HWND check = Make("BUTTON", BS_AUTOCHECKBOX);
    HWND label = Make("STATIC", SS_LEFT);
    HWND button = Make("BUTTON", BS_PUSHBUTTON);
    EXPECT_EQ(Call("SetCheckSkin", {HandleText(check), "C:\\a.png", "FFFFFF"}), Strings{"sucess"});
    EXPECT_EQ(Call("SetCheckSkin", {HandleText(check), "C:\\b.png", "000000"}), Strings{"sucess"}) << "a new strip";
    EXPECT_EQ(Call("SetTransparent", {HandleText(check), "00FF00"}), Strings{"sucess"}) << "a new colour";
    EXPECT_EQ(Call("SetTransparent", {HandleText(label), "FFFFFF"}), Strings{"sucess"});
    EXPECT_EQ(Call("SetTransparent", {HandleText(label), "000000"}), Strings{"sucess"}) << "a new colour";
    EXPECT_EQ(Call("SetCheckSkin", {HandleText(label), "C:\\a.png", "FFFFFF"}), Strings{"error"});
    // A control skinned otherwise keeps that skin.
    EXPECT_EQ(Call("SetBtnSkin", {HandleText(button), "C:\\sprite.bmp"}), Strings{});
    EXPECT_EQ(Call("SetTransparent", {HandleText(button), "FFFFFF"}), Strings{"error"});
    EXPECT_EQ(Call("Link", {HandleText(label), "1"}), Strings{}) << "a transparent text is no link";
    // Still a check box.
    SendMessageA(check, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_CHECKED);
    SendMessageA(check, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

struct ThreadJob {
    PluginHost* host;
    HWND installer, label, check;
    Strings answers;
};

DWORD WINAPI CallFromThread(void* p) {
    ThreadJob& j = *(ThreadJob*)p;
    const std::pair<const char*, Strings> calls[] = {
        {"SetTransparent", {HandleText(j.label), "FFFFFF"}},
        {"SetTransparent", {HandleText(j.label), "000000"}},
        {"SetCheckSkin", {HandleText(j.check), "C:\\a.png", "FFFFFF"}},
        {"SetCheckSkin", {HandleText(j.check), "C:\\b.png", "FFFFFF"}},
    };
    for (const auto& c : calls) {
        j.host->ClearStack();
        j.host->Args(c.second);
        j.host->Call(c.first, j.installer);
        for (const std::string& s : j.host->Stack()) j.answers.push_back(s);
    }
    return 0;
}

// A section calls the export on the install thread while the window's thread
// runs its message loop: a new skin is made there, a change to an existing
// one runs on the window's thread.
TEST_F(TransparentExports, FromAnotherThread) {
    HWND label = Make("STATIC", SS_LEFT);
    HWND check = Make("BUTTON", BS_AUTOCHECKBOX);
    ThreadJob job = {&host, installer, label, check, {}};
    HANDLE thread = CreateThread(nullptr, 0, CallFromThread, &job, 0, nullptr);
    while (MsgWaitForMultipleObjects(1, &thread, FALSE, 20000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
    CloseHandle(thread);
    EXPECT_EQ(job.answers, (Strings{"sucess", "sucess", "sucess", "sucess"}));
}

TEST_F(TransparentExports, CallsOnDeadWindowsKeepAndLogNothing) {
    TempDir dir;
    auto calls = [&] {
        for (int i = 0; i < 2000; ++i) {
            Call("SetTransparent", {HandleText(dead), "FFFFFF"});
            Call("SetCheckSkin", {HandleText(dead), "C:\\check.png", "FFFFFF"});
        }
    };
    calls();
    size_t before = HeapBytesInUse();
    calls();
    EXPECT_LT((long)(HeapBytesInUse() - before), 8 * 1024L);
    EXPECT_EQ(dir.Read("dumpfile.txt"), "");
}

// Controls made and destroyed with their skins leave nothing behind.
TEST_F(TransparentExports, ASkinGoesWithItsWindow) {
    TempDir dir;
    auto cycle = [&] {
        for (int i = 0; i < 300; ++i) {
            HWND label = Make("STATIC", SS_LEFT);
            HWND check = Make("BUTTON", BS_AUTORADIOBUTTON);
            Call("SetTransparent", {HandleText(label), "FFFFFF"});
            Call("SetCheckSkin", {HandleText(check), "C:\\check.png", "FFFFFF"});
            DestroyWindow(label);
            DestroyWindow(check);
        }
    };
    cycle();
    size_t before = HeapBytesInUse();
    cycle();
    EXPECT_LT((long)(HeapBytesInUse() - before), 8 * 1024L);
    EXPECT_EQ(dir.Read("dumpfile.txt"), "");
}

}  // namespace
