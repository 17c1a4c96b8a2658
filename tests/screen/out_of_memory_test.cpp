// Every export with its n-th allocation failing, for every n that one call of
// it makes: the plug-in's heap blocks (its operator new) and its global blocks
// (stack entries, resource copies), counted through its imports. Each call
// must take what it always takes, answer as it can ("error" where the export
// answers, a dialog's answer for one that cannot be shown unless it showed
// with all its texts, nothing only when the answer itself could not be allocated),
// leave each window either skinned and working or untouched, write nothing
// to the log, and free every block once the windows are gone.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <stdio.h>
#include <functional>
#include <set>
#include <string>
#include <vector>
#include "support/DialogAnswerer.h"
#include "support/HeapUsage.h"
#include "support/ImageFiles.h"
#include "support/ImportHook.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"

namespace {

// The allocator the plug-in sees. Single-threaded: the exports and the
// windows all run on the test thread.
long g_calls;      // allocation calls since the export was called
long g_failAt;     // the call that fails, counted from 1; 0: none fails
std::string g_failed;  // what the failed call asked for
bool g_failedAnswer;   // it was a stack entry (a zero-filled global block)
std::set<void*> g_liveBlocks;  // the plug-in's heap blocks not yet freed

bool FailHere(const std::string& what) {
    if (!g_failAt || ++g_calls != g_failAt) return false;
    g_failed = what;
    return true;
}

LPVOID WINAPI TestHeapAlloc(HANDLE heap, DWORD flags, SIZE_T size) {
    if (FailHere("heap block of " + std::to_string(size) + " bytes")) return nullptr;
    if (!g_failAt) ++g_calls;
    void* block = HeapAlloc(heap, flags, size);
    if (block) g_liveBlocks.insert(block);
    return block;
}

BOOL WINAPI TestHeapFree(HANDLE heap, DWORD flags, LPVOID block) {
    g_liveBlocks.erase(block);
    return HeapFree(heap, flags, block);
}

HGLOBAL WINAPI TestGlobalAlloc(UINT flags, SIZE_T size) {
    bool entry = (flags & GMEM_ZEROINIT) != 0;
    if (FailHere((entry ? "stack entry of " : "global block of ") + std::to_string(size) + " bytes")) {
        g_failedAnswer = entry;
        return nullptr;
    }
    if (!g_failAt) ++g_calls;
    return GlobalAlloc(flags, size);
}

int __stdcall NoScript(int, HWND) { return 0; }

void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

// The windows one call works on, made fresh for each.
struct Windows {
    HWND parent, page, button, label, bar;
    Windows() {
        parent = MakeTopWindow(WS_POPUP | WS_VISIBLE, 40, 40, 420, 300, "out of memory");
        page = MakeChild(parent, "STATIC", "", WS_VISIBLE, 0, 0, 420, 200, 101);
        button = MakeChild(parent, "BUTTON", "Next", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 10, 210, 85, 27, 102);
        label = MakeChild(parent, "STATIC", "a link", WS_VISIBLE | SS_NOTIFY, 110, 215, 80, 16, 103);
        bar = MakeChild(parent, PROGRESS_CLASSA, "", WS_VISIBLE, 200, 210, 200, 24, 104);
    }
    ~Windows() { DestroyWindow(parent); }
};

struct Case {
    const char* name;
    // The stack, top first; the call's window is named by HWND_ARG.
    std::vector<std::string> args;
    size_t taken;                // entries the call takes
    const char* answer;          // what it pushes when nothing fails; null: nothing
    const char* unshown;         // a dialog's answer when it cannot be shown; null: no dialog
    HWND Windows::*target;       // the window it skins; null: none
    std::function<void(PluginHost&, Windows&)> before;  // with the allocator sound
};

const char* const kWindowArg = "<window>";

struct Outcome {
    long calls;                  // allocations the call made
    std::vector<std::string> stack;
    bool skinned;
    bool showsImage;  // the page or button shows the image it was given
    std::string log;
    bool dialogShown;
    std::string dialogTexts;  // as the answerer saw them
};

const COLORREF kBack = RGB(40, 90, 160);
const COLORREF kFrames[5] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 180), RGB(120, 120, 0), RGB(0, 110, 110)};

COLORREF WindowPixel(HWND window, int x, int y) {
    HDC dc = GetDC(window);
    COLORREF p = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return p;
}

class OutOfMemory : public ::testing::Test {
protected:
    TempDir dir;
    PluginHost host;
    ExtraParameters extra = {};
    std::string sprite, back;
    size_t heapBefore = 0;
    DialogAnswerer* answerer = nullptr;

    void SetUp() override {
        ASSERT_NE(host.module, nullptr);
        InitCommonControls();
        dir.Write("sprite.bmp", SpriteBmp(85, 27, kFrames));
        WriteSolidBmp(dir.File("back.bmp"), 64, 64, kBack);
        sprite = dir.File("sprite.bmp");
        back = dir.File("back.bmp");
        extra.ExecuteCodeSegment = NoScript;
        HookImport(host.module, "kernel32.dll", "HeapAlloc", (void*)TestHeapAlloc);
        HookImport(host.module, "kernel32.dll", "HeapFree", (void*)TestHeapFree);
        HookImport(host.module, "kernel32.dll", "GlobalAlloc", (void*)TestGlobalAlloc);
        // Dialogs are modal: each is answered OK as soon as it shows.
        answerer = new DialogAnswerer(IDOK);
        host.Call("DllInitalize");
    }

    void TearDown() override {
        host.Call("DllUnInitalize");
        delete answerer;
        HookImport(host.module, "kernel32.dll", "HeapAlloc", (void*)HeapAlloc);
        HookImport(host.module, "kernel32.dll", "HeapFree", (void*)HeapFree);
        HookImport(host.module, "kernel32.dll", "GlobalAlloc", (void*)GlobalAlloc);
    }

    std::vector<Case> Cases() {
        auto skinButton = [this](PluginHost& h, Windows& w) {
            h.Args({HandleText(w.button), sprite});
            h.Call("SetBtnSkin", w.parent, &extra);
        };
        auto unInit = [](PluginHost& h, Windows&) { h.Call("DllUnInitalize"); };
        // DllUnInitalize comes with nothing skinned: what it leaves of a
        // skinned window is not this test's matter.
        return {
            {"DllInitalize", {}, 0, nullptr, nullptr, nullptr, unInit},
            {"DllUnInitalize", {}, 0, nullptr, nullptr, nullptr, nullptr},
            {"InitBkSkin", {kWindowArg, back}, 2, "sucess", nullptr, &Windows::page, nullptr},
            {"SetBtnSkin", {kWindowArg, sprite}, 2, nullptr, nullptr, &Windows::button, nullptr},
            // A second file for a skinned button.
            {"SetBtnSkin", {kWindowArg, back}, 2, nullptr, nullptr, nullptr, skinButton},
            {"Link", {kWindowArg, "7"}, 2, nullptr, nullptr, &Windows::label, nullptr},
            {"InitProgress", {kWindowArg}, 1, nullptr, nullptr, &Windows::bar, nullptr},
            {"SetProgressSkin", {kWindowArg, sprite, back}, 3, nullptr, nullptr, &Windows::bar, nullptr},
            {"ShowRuningDlg", {back, "Setup", "A program is running", "Close it"}, 4, "OK", "CANCEL", nullptr, nullptr},
            {"ShowVersionDlg", {back, "Setup", "Another version", "Remove it?"}, 4, "OK", "CANCEL", nullptr, nullptr},
            {"ShowWarningDlg", {back, "Setup", "Careful"}, 3, "OK", "CANCEL", nullptr, nullptr},
            {"ShowDiskSpaceDlg", {back, "Setup", "Not enough space", "C: 10 MB"}, 4, "OK", "CLOSE", nullptr, nullptr},
        };
    }

    // The plug-in keeps the images it decoded until the run ends: each case
    // ends the run, so that whatever else it left behind shows.
    Outcome Run(const Case& c, long failAt) {
        Outcome out = RunInWindows(c, failAt);
        host.Call("DllUnInitalize");
        host.Call("DllInitalize");
        return out;
    }

    Outcome RunInWindows(const Case& c, long failAt) {
        Outcome out;
        Windows w;
        HWND target = c.target ? w.*c.target : w.button;
        LONG procedure = GetWindowLongA(target, GWL_WNDPROC);
        if (c.before) c.before(host, w);
        if (!c.target) procedure = GetWindowLongA(target, GWL_WNDPROC);
        host.ClearStack();
        host.Push("below");
        std::vector<std::string> args = c.args;
        for (std::string& a : args)
            if (a == kWindowArg) a = HandleText(target);
        host.Args(args);
        g_calls = 0;
        g_failAt = failAt;
        g_failed.clear();
        g_failedAnswer = false;
        int shownBefore = answerer->shown;
        answerer->texts.clear();
        host.Call(c.name, w.parent, &extra);
        out.dialogShown = answerer->shown != shownBefore;
        out.dialogTexts = answerer->texts;
        g_failAt = 0;
        out.calls = g_calls;
        out.stack = host.Stack();
        host.ClearStack();
        out.skinned = GetWindowLongA(target, GWL_WNDPROC) != procedure;
        // The window works on, skinned or not: paints, input, the bar's messages.
        InvalidateRect(w.parent, nullptr, TRUE);
        UpdateWindow(w.parent);
        SendMessageA(target, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
        SendMessageA(target, WM_MOUSELEAVE, 0, 0);
        SendMessageA(w.bar, PBM_SETPOS, 50, 0);
        Pump();
        COLORREF pixel = WindowPixel(target, 3, 3);
        out.showsImage = pixel == kBack;
        for (COLORREF frame : kFrames) out.showsImage |= pixel == frame;
        out.log = dir.Read("dumpfile.txt");
        DeleteFileA(dir.File("dumpfile.txt").c_str());
        return out;
    }
};

TEST_F(OutOfMemory, EveryAllocationOfEveryExportCanFail) {
    // One round with nothing failing warms up what the platform makes once.
    for (const Case& c : Cases()) {
        Run(c, 0);
        if (!strcmp(c.name, "DllUnInitalize")) host.Call("DllInitalize");
    }
    Pump();
    g_liveBlocks.clear();
    size_t heapBefore = HeapBytesInUse();
    long points = 0;
    for (const Case& c : Cases()) {
        Outcome normal = Run(c, 0);
        bool restart = !strcmp(c.name, "DllUnInitalize");
        if (restart) host.Call("DllInitalize");
        SCOPED_TRACE(c.name);
        std::vector<std::string> rest;
        for (size_t i = c.taken; i < c.args.size(); ++i) rest.push_back(c.args[i]);
        rest.push_back("below");
        std::vector<std::string> want = rest;
        if (c.answer) want.insert(want.begin(), c.answer);
        EXPECT_EQ(normal.stack, want) << "nothing failing";
        bool paintsImage = c.target == &Windows::page || c.target == &Windows::button;
        if (c.target) EXPECT_TRUE(normal.skinned) << "nothing failing";
        if (c.unshown) EXPECT_TRUE(normal.dialogShown) << "nothing failing";
        if (paintsImage) EXPECT_TRUE(normal.showsImage) << "nothing failing";
        EXPECT_TRUE(g_liveBlocks.empty()) << "nothing failing: " << g_liveBlocks.size() << " blocks left";
        g_liveBlocks.clear();
        printf("%-16s %2ld allocations\n", c.name, normal.calls);
        points += normal.calls;
        for (long n = 1; n <= normal.calls; ++n) {
            Outcome o = Run(c, n);
            if (restart) host.Call("DllInitalize");
            std::string answer = o.stack.size() > rest.size() ? o.stack.front() : "(none)";
            printf("  %2ld: %-32s -> %-7s %s\n", n, g_failed.c_str(), answer.c_str(), o.skinned ? "skinned" : "not skinned");
            std::string where = std::string("allocation ") + std::to_string(n) + " (" + g_failed + ")";
            // The same entries taken; one answer unless the answer itself failed.
            std::vector<std::string> expected = rest;
            if (c.answer && !g_failedAnswer) {
                if (!strcmp(c.answer, "sucess")) expected.insert(expected.begin(), o.skinned ? "sucess" : "error");
                else if (c.unshown && !o.dialogShown) expected.insert(expected.begin(), c.unshown);
                else expected.insert(expected.begin(), c.answer);
            }
            EXPECT_EQ(o.stack, expected) << where;
            // A dialog asks the script's question whole, or not at all.
            if (c.unshown && o.dialogShown)
                for (size_t i = 1; i < c.taken; ++i)
                    EXPECT_NE(o.dialogTexts.find(c.args[i] + "|"), std::string::npos)
                        << where << ": \"" << c.args[i] << "\" not in " << o.dialogTexts;
            // Skinned means skinned whole: a background or button without
            // its image would show nothing where the stock control was.
            if (paintsImage && o.skinned) EXPECT_TRUE(o.showsImage) << where;
            EXPECT_EQ(o.log, "") << where;
            EXPECT_TRUE(g_liveBlocks.empty()) << where << ": " << g_liveBlocks.size() << " blocks left";
            g_liveBlocks.clear();
        }
    }
    Pump();
    size_t heapAfter = HeapBytesInUse();
    printf("%ld allocation points; heap in use %u -> %u bytes\n", points, (unsigned)heapBefore, (unsigned)heapAfter);
    // A block lost at every failure would show.
    EXPECT_LT((long)heapAfter - (long)heapBefore, 16 * 1024);
}

// A dialog's two captions are replaced together or not at all: a pair half
// replaced would ask another question than the script's.
TEST_F(OutOfMemory, DialogCaptionsAreReplacedBothOrNeither) {
    auto captions = [this](const char* left, const char* right, long failAt) {
        host.ClearStack();
        host.Args({"Version", left, right});
        g_calls = 0;
        g_failAt = failAt;
        host.Call("SetDlgBtnText", nullptr, &extra);
        g_failAt = 0;
        return g_calls;
    };
    auto shown = [this]() {
        host.ClearStack();
        host.Args({back, "Setup", "Another version", "Remove it?"});
        host.Call("ShowVersionDlg", nullptr, &extra);
        host.ClearStack();
        return answerer->texts;
    };
    long calls = captions("Upgrade", "Keep", 0);
    std::string replaced = shown();
    EXPECT_NE(replaced.find("|Upgrade|"), std::string::npos) << "nothing failing: " << replaced;
    EXPECT_NE(replaced.find("|Keep|"), std::string::npos) << "nothing failing: " << replaced;
    ASSERT_GT(calls, 0);
    for (long n = 1; n <= calls; ++n) {
        captions("", "", 0);  // the built-in pair again
        std::string builtIn = shown();
        captions("Upgrade", "Keep", n);
        std::string texts = shown();
        bool left = texts.find("|Upgrade|") != std::string::npos, right = texts.find("|Keep|") != std::string::npos;
        EXPECT_EQ(left, right) << "allocation " << n << " (" << g_failed << "): " << texts;
        if (!left) EXPECT_EQ(texts, builtIn) << "allocation " << n;
    }
}

}  // namespace
