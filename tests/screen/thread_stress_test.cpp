// A section calls exports on the install thread while the window thread
// handles every message of the skinned windows: the install thread opens and
// closes dialogs (their controls enter and leave the registry) and skins
// controls of its own and of the window thread, thousands of times, while the
// window thread repaints and drives its skinned windows. No message may miss
// its object (each miss writes a line to the log), and nothing may crash.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <vector>
#include "support/ImageFiles.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"

namespace {

const int kRounds = 1200;
const int kDialogEvery = 12;

HHOOK g_dialogHook = nullptr;
LONG g_dialogs = 0;

// Ends each dialog of the install thread as soon as it is shown.
LRESULT CALLBACK EndDialogs(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        char cls[32] = {0};
        GetClassNameA((HWND)wParam, cls, sizeof(cls));
        if (!lstrcmpA(cls, "#32770")) {
            InterlockedIncrement(&g_dialogs);
            PostMessageA((HWND)wParam, WM_COMMAND, IDOK, 0);
        }
    }
    return CallNextHookEx(g_dialogHook, code, wParam, lParam);
}

struct Shared {
    HWND installer;
    std::string sprite, back;
    volatile LONG offered;  // a button of the window thread, for the install thread to skin
    volatile LONG skinnedOffers;
    volatile LONG stop;
};

void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

DWORD WINAPI InstallThread(void* param) {
    Shared& shared = *(Shared*)param;
    PluginHost host;
    g_dialogHook = SetWindowsHookExA(WH_CBT, EndDialogs, nullptr, GetCurrentThreadId());
    for (int round = 0; round < kRounds && !shared.stop; ++round) {
        HWND offered = (HWND)InterlockedExchange(&shared.offered, 0);
        if (offered) {
            host.Args({HandleText(offered), shared.sprite});
            host.Call("SetBtnSkin");
            InterlockedIncrement(&shared.skinnedOffers);
        }
        // Controls of its own, skinned and destroyed at once.
        HWND page = MakeTopWindow(WS_POPUP, -300, -200, 200, 100, "section page");
        HWND button = MakeChild(page, "BUTTON", "OK", BS_PUSHBUTTON, 5, 5, 60, 20, 1);
        HWND link = MakeChild(page, "STATIC", "link", SS_NOTIFY, 5, 30, 60, 14, 2);
        HWND bar = MakeChild(page, PROGRESS_CLASSA, "", 0, 5, 50, 100, 12, 3);
        host.Args({HandleText(page), shared.back});
        host.Call("InitBkSkin", shared.installer);
        host.ClearStack();
        host.Args({HandleText(button), shared.sprite});
        host.Call("SetBtnSkin");
        host.Args({HandleText(link), "1"});
        host.Call("Link");
        host.Args({HandleText(bar)});
        host.Call("InitProgress");
        SendMessageA(bar, PBM_SETPOS, round % 100, 0);
        Pump();
        DestroyWindow(page);
        if (round % kDialogEvery == 0) {
            host.Args({shared.back, "Title", "Message", "Detail"});
            host.Call(round % 2 ? "ShowRuningDlg" : "ShowWarningDlg", shared.installer);
            host.ClearStack();
        }
    }
    UnhookWindowsHookEx(g_dialogHook);
    return 0;
}

TEST(ThreadStress, TheInstallThreadSkinsAndShowsDialogsWhileTheWindowThreadPaints) {
    InitCommonControls();
    TempDir dir;
    Shared shared = {};
    shared.sprite = dir.File("sprite.bmp");
    const COLORREF frames[5] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 180), RGB(120, 120, 0), RGB(0, 110, 110)};
    WriteFileBytes(shared.sprite, SpriteBmp(20, 6, frames));
    shared.back = dir.File("back.bmp");
    WriteSolidBmp(shared.back, 16, 16, RGB(40, 90, 160));

    PluginHost host;
    host.Call("DllInitalize");
    shared.installer = MakeTopWindow(WS_POPUP | WS_VISIBLE, 0, 0, 400, 200, "Stress Setup");
    HWND page = MakeChild(shared.installer, "STATIC", "", 0, 0, 0, 400, 150);
    std::vector<HWND> buttons;
    for (int i = 0; i < 3; ++i) buttons.push_back(MakeChild(shared.installer, "BUTTON", "Next", BS_PUSHBUTTON, 10 + 90 * i, 160, 80, 25, 10 + i));
    HWND bar = MakeChild(shared.installer, PROGRESS_CLASSA, "", 0, 290, 165, 100, 16, 20);
    host.Args({HandleText(page), shared.back});
    host.Call("InitBkSkin", shared.installer);
    EXPECT_EQ(host.Pop(), "sucess");
    for (HWND b : buttons) {
        host.Args({HandleText(b), shared.sprite});
        host.Call("SetBtnSkin");
    }
    host.Args({HandleText(bar)});
    host.Call("InitProgress");
    SendMessageA(bar, PBM_SETRANGE32, 0, 100);

    HANDLE thread = CreateThread(nullptr, 0, InstallThread, &shared, 0, nullptr);
    std::vector<HWND> offers;
    DWORD start = GetTickCount();
    int frames_ = 0;
    while (WaitForSingleObject(thread, 0) == WAIT_TIMEOUT) {
        // The window thread's own buttons, handed to the install thread to skin.
        if (!shared.offered) {
            HWND fresh = MakeChild(shared.installer, "BUTTON", "fresh", BS_PUSHBUTTON, 10, 120, 60, 20, 30);
            offers.push_back(fresh);
            InterlockedExchange(&shared.offered, (LONG)fresh);
        }
        if (offers.size() > 4) {
            DestroyWindow(offers.front());
            offers.erase(offers.begin());
        }
        RedrawWindow(shared.installer, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        SendMessageA(bar, PBM_SETPOS, frames_ % 100, 0);
        SendMessageA(buttons[frames_ % 3], WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
        SendMessageA(buttons[frames_ % 3], WM_MOUSELEAVE, 0, 0);
        // Many more lookups, each racing the install thread's changes.
        for (int i = 0; i < 300; ++i) SendMessageA(buttons[i % 3], WM_GETTEXTLENGTH, 0, 0);
        ++frames_;
        Pump();
        if (GetTickCount() - start > 100000) {
            shared.stop = 1;  // a hang: let the thread end, and fail
            ADD_FAILURE() << "the install thread did not finish";
            break;
        }
    }
    WaitForSingleObject(thread, 10000);
    CloseHandle(thread);
    printf("%d frames on the window thread, %ld dialogs and %ld window-thread buttons skinned on the install thread\n",
           frames_, g_dialogs, shared.skinnedOffers);
    EXPECT_GE(g_dialogs, kRounds / kDialogEvery);
    EXPECT_GT(shared.skinnedOffers, 50);
    EXPECT_EQ(dir.Read("dumpfile.txt"), "") << "messages missed their objects";
    host.Call("DllUnInitalize");
    for (HWND b : offers) DestroyWindow(b);
    DestroyWindow(shared.installer);
    EXPECT_EQ(dir.Read("dumpfile.txt"), "");
}

}  // namespace
