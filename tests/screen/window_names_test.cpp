// What a script's window value names: a short value (the low word, alone or
// with the upper word all ones) skins the window the system takes it for,
// while windows of this process and of another move in the z-order and come
// and go; nothing of another process's windows is skinned or changed.
#include <gtest/gtest.h>
#include <windows.h>
#include <stdlib.h>
#include <string>
#include <vector>
#include "support/ForeignWindows.h"
#include "support/PluginHost.h"
#include "support/SecondThread.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"
#include "support/WaitUntil.h"

namespace {

// The forms of a short value for a window.
HWND LowWord(HWND window) { return (HWND)(UINT_PTR)LOWORD((UINT_PTR)window); }
HWND UpperOnes(HWND window) { return (HWND)(UINT_PTR)(0xFFFF0000u | LOWORD((UINT_PTR)window)); }

LONG_PTR Procedure(HWND window) { return GetWindowLongPtrA(window, GWLP_WNDPROC); }

// This process's windows for one round: a page of statics in a top-level
// window, and more top-level windows; each is skinned once by a short value.
struct Scene {
    HWND page;
    std::vector<HWND> statics, tops;
    std::vector<HWND> All() const {
        std::vector<HWND> all = statics;
        all.insert(all.end(), tops.begin(), tops.end());
        return all;
    }
};

// The scene on a thread of its own, which answers its windows' messages and
// between them, as fast as it can, moves windows to the top and the bottom
// of their siblings (the one named now most of all) and makes and destroys
// one, until the object goes.
class MovingScene {
public:
    MovingScene() : focus(-1), stop(0), ready(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
        thread = CreateThread(nullptr, 0, Run, this, 0, nullptr);
        WaitForSingleObject(ready, 10000);
    }
    ~MovingScene() {
        InterlockedExchange(&stop, 1);
        WaitForSingleObject(thread, 30000);
        CloseHandle(thread);
        CloseHandle(ready);
    }
    Scene scene;
    // The index in scene.All() of the window the test names now, or -1.
    volatile LONG focus;

private:
    static DWORD WINAPI Run(void* context) {
        MovingScene& self = *(MovingScene*)context;
        Scene& scene = self.scene;
        scene.page = MakeTopWindow(WS_POPUP | WS_VISIBLE, 20, 20, 300, 200, "page");
        for (int i = 0; i < 10; ++i)
            scene.statics.push_back(MakeChild(scene.page, "STATIC", "text", 0, 5, 5 + 15 * i, 100, 14, 100 + i));
        for (int i = 0; i < 4; ++i)
            scene.tops.push_back(MakeTopWindow(WS_POPUP | WS_VISIBLE, 400 + 20 * i, 40, 50, 50, "top"));
        SetEvent(self.ready);
        const UINT quiet = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
        std::vector<HWND> all = scene.All();
        for (unsigned turn = 1; !InterlockedCompareExchange(&self.stop, 0, 0); ++turn) {
            DispatchWaiting();
            // Most of all the window being named now.
            LONG focus = InterlockedCompareExchange(&self.focus, 0, 0);
            if (focus >= 0) SetWindowPos(all[focus], (turn & 1) ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, quiet);
            SetWindowPos(scene.statics[turn % scene.statics.size()], (turn & 1) ? HWND_TOP : HWND_BOTTOM, 0, 0, 0,
                         0, quiet);
            SetWindowPos(scene.tops[turn % scene.tops.size()], (turn & 2) ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0,
                         quiet);
            HWND brief = (turn & 4) ? MakeTopWindow(WS_POPUP, 0, 0, 5, 5, "")
                                    : CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 5, 5, scene.page, nullptr,
                                                      nullptr, nullptr);
            DestroyWindow(brief);
        }
        for (HWND top : scene.tops) DestroyWindow(top);
        DestroyWindow(scene.page);
        return 0;
    }
    volatile LONG stop;
    HANDLE ready, thread;
};

std::string Hex(HWND window) {
    char text[16];
    sprintf(text, "%08lx", (unsigned long)(UINT_PTR)window);
    return text;
}

TEST(WindowNames, SkinTheWindowTheyNameWhileWindowsMoveAndComeAndGo) {
    TempDir dir;
    ForeignWindows foreign(dir, true);
    ASSERT_TRUE(foreign.Ready());
    PluginHost host;
    host.Call("DllInitalize");
    auto skin = [&](HWND value, bool top) {
        host.Args({HandleText(value), top ? dir.File("back.bmp") : std::string("FF0000")});
        host.Call(top ? "InitBkSkin" : "SetTransparent");
        return host.Pop();
    };
    std::vector<std::string> wrong;
    int calls = 0;
    DWORD start = GetTickCount();
    for (int round = 0; round < 150 && GetTickCount() - start < 20000; ++round) {
        MovingScene moving;
        std::vector<HWND> all = moving.scene.All();
        ASSERT_EQ(all.size(), 14u);
        std::vector<LONG_PTR> stock;
        for (HWND window : all) stock.push_back(Procedure(window));
        for (size_t i = 0; i < all.size(); ++i, calls += 3) {
            // Each once, in an order that changes from round to round (5 and
            // the 14 windows share no factor), in both forms.
            size_t at = (i * 5 + round) % all.size();
            HWND target = all[at];
            HWND value = (i + round) & 1 ? LowWord(target) : UpperOnes(target);
            InterlockedExchange(&moving.focus, (LONG)at);
            std::string answer = skin(value, at >= moving.scene.statics.size());
            InterlockedExchange(&moving.focus, -1);
            if (answer != "sucess") wrong.push_back("0x" + Hex(value) + " answered " + answer);
            // Its own window took the skin and still answers through it.
            if (Procedure(target) == stock[at] || SendMessageA(target, WM_GETTEXTLENGTH, 0, 0) == 0)
                wrong.push_back("0x" + Hex(value) + " left " + Hex(target) + " unskinned");
            stock[at] = Procedure(target);
            // Named again, the change of its skin runs on its window's thread.
            InterlockedExchange(&moving.focus, (LONG)at);
            answer = skin(value, at >= moving.scene.statics.size());
            InterlockedExchange(&moving.focus, -1);
            if (answer != "sucess") wrong.push_back("0x" + Hex(value) + " answered " + answer + " again");
            for (size_t other = 0; other < all.size(); ++other)
                if (other != at && Procedure(all[other]) != stock[other]) {
                    wrong.push_back("0x" + Hex(value) + " skinned " + Hex(all[other]));
                    stock[other] = Procedure(all[other]);
                }
            // Another process's windows: never skinned, whatever moves.
            HWND theirs = (i & 1) ? foreign.statics[i % foreign.statics.size()] : foreign.tops[i % foreign.tops.size()];
            std::string answered = skin((i & 2) ? LowWord(theirs) : UpperOnes(theirs), !(i & 1));
            if (answered != "error") wrong.push_back("another process's " + Hex(theirs) + " answered " + answered);
        }
    }
    host.Call("DllUnInitalize");
    EXPECT_GT(calls, 1000);
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " of " << calls << " calls went wrong, the first: " << wrong[0];
}

TEST(WindowNames, InitProgressLeavesABarOfAnotherProcessAsItIs) {
    TempDir dir;
    ForeignWindows foreign(dir, false);
    ASSERT_TRUE(foreign.Ready());
    LONG style = GetWindowLongA(foreign.bar, GWL_STYLE);
    ASSERT_EQ(style, WS_CHILD | WS_VISIBLE);
    PluginHost host;
    host.Call("DllInitalize");
    for (HWND value : {foreign.bar, LowWord(foreign.bar), UpperOnes(foreign.bar)}) {
        host.Args({HandleText(value)});
        host.Call("InitProgress");
        EXPECT_EQ(GetWindowLongA(foreign.bar, GWL_STYLE), style) << "through 0x" << Hex(value);
        EXPECT_EQ(host.Depth(), 0u);
        host.ClearStack();
    }
    host.Call("DllUnInitalize");
}

}  // namespace
