// The plug-in starts GDI+ itself, whichever export comes first (a dialog in
// .onInit comes before DllInitalize), once, and stops it once, after its skins,
// at the latest when the host's unload message comes.
// The DLL's imports of GDI+ are replaced: before start-up and after shut-down
// every drawing entry point fails, as on Windows, and is counted.
#include <gtest/gtest.h>
#include <windows.h>
#include <gdiplus.h>
#include <set>
#include <string>
#include <vector>
#include "support/DialogWatcher.h"
#include "support/ImportHook.h"
#include "support/PluginFaults.h"
#include "support/PluginHost.h"
#include "support/SecondThread.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"
#include "support/WaitUntil.h"

namespace {

using Gdiplus::GpStatus;

struct Gdiplus_ {
    static int startups, shutdowns, draws, drawsWithoutStart;
    static std::set<ULONG_PTR> live;
    static bool skinnedAtShutdown;
    static HWND watched;
    static LONG watchedStock;
    static void* real[8];
    static bool Running() { return !live.empty(); }
    // Each test loads the DLL afresh and counts from nothing.
    static void Reset() {
        startups = shutdowns = draws = drawsWithoutStart = 0;
        live.clear();
        skinnedAtShutdown = false;
        watched = nullptr;
    }
    static bool Draw() {
        ++draws;
        if (!Running()) ++drawsWithoutStart;
        return Running();
    }
};
int Gdiplus_::startups = 0, Gdiplus_::shutdowns = 0, Gdiplus_::draws = 0, Gdiplus_::drawsWithoutStart = 0;
std::set<ULONG_PTR> Gdiplus_::live;
bool Gdiplus_::skinnedAtShutdown = false;
HWND Gdiplus_::watched = nullptr;
LONG Gdiplus_::watchedStock = 0;
void* Gdiplus_::real[8];

const GpStatus NotStarted = Gdiplus::GdiplusNotInitialized;

GpStatus WINAPI Startup(ULONG_PTR* token, const Gdiplus::GdiplusStartupInput* input, void* output) {
    GpStatus status = ((GpStatus(WINAPI*)(ULONG_PTR*, const void*, void*))Gdiplus_::real[0])(token, input, output);
    if (status == Gdiplus::Ok) {
        ++Gdiplus_::startups;
        Gdiplus_::live.insert(*token);
    }
    return status;
}
void WINAPI Shutdown(ULONG_PTR token) {
    ++Gdiplus_::shutdowns;
    EXPECT_EQ(Gdiplus_::live.erase(token), 1u) << "a token that no start-up gave";
    if (Gdiplus_::watched) Gdiplus_::skinnedAtShutdown = GetWindowLongA(Gdiplus_::watched, GWL_WNDPROC) != Gdiplus_::watchedStock;
    ((void(WINAPI*)(ULONG_PTR))Gdiplus_::real[1])(token);
}
GpStatus WINAPI CreateFromHDC(HDC dc, void** graphics) {
    if (!Gdiplus_::Draw()) return NotStarted;
    return ((GpStatus(WINAPI*)(HDC, void**))Gdiplus_::real[2])(dc, graphics);
}
GpStatus WINAPI LoadFromStream(IStream* stream, void** image) {
    if (!Gdiplus_::Draw()) return NotStarted;
    return ((GpStatus(WINAPI*)(IStream*, void**))Gdiplus_::real[3])(stream, image);
}
GpStatus WINAPI LoadFromFile(const WCHAR* path, void** image) {
    if (!Gdiplus_::Draw()) return NotStarted;
    return ((GpStatus(WINAPI*)(const WCHAR*, void**))Gdiplus_::real[4])(path, image);
}

struct GdiplusStartup : ::testing::Test {
    TempDir dir;
    PluginHost host;
    void SetUp() override {
        Gdiplus_::Reset();
        ASSERT_NE(host.module, nullptr);
        const char* names[] = {"GdiplusStartup", "GdiplusShutdown", "GdipCreateFromHDC", "GdipLoadImageFromStream",
                               "GdipLoadImageFromFile"};
        void* hooks[] = {(void*)Startup, (void*)Shutdown, (void*)CreateFromHDC, (void*)LoadFromStream,
                         (void*)LoadFromFile};
        for (int i = 0; i < 5; ++i) {
            Gdiplus_::real[i] = HookImport(host.module, "gdiplus.dll", names[i], hooks[i]);
            ASSERT_NE(Gdiplus_::real[i], nullptr) << names[i];
        }
    }
    void ShowWarning(ExtraParameters* extra = nullptr) {
        // Painted for a moment, then cancelled.
        DialogWatcher watcher([](HWND d) { PostMessageA(d, WM_COMMAND, IDCANCEL, 0); });
        host.Args({"Z:\\none.png", "Version", "An older version is installed"});
        host.Call("ShowWarningDlg", nullptr, extra);
        watcher.Join();
        EXPECT_NE(watcher.dialog, nullptr);
        EXPECT_FALSE(watcher.rescued);
        EXPECT_EQ(host.Pop(), "CANCEL");
    }
};

TEST_F(GdiplusStartup, ADialogBeforeDllInitalizeStartsItAndEachCallPairCountsOnce) {
    ShowWarning();
    EXPECT_EQ(Gdiplus_::startups, 1);
    EXPECT_GT(Gdiplus_::draws, 0);  // its buttons and label painted
    EXPECT_EQ(Gdiplus_::drawsWithoutStart, 0);
    host.Call("DllInitalize");
    host.Call("DllInitalize");
    EXPECT_EQ(Gdiplus_::startups, 1);
    host.Call("DllUnInitalize");
    EXPECT_EQ(Gdiplus_::shutdowns, 1);
    EXPECT_TRUE(Gdiplus_::live.empty());
    host.Call("DllUnInitalize");
    EXPECT_EQ(Gdiplus_::shutdowns, 1);
    // After a shut-down the next export that needs GDI+ starts it again.
    ShowWarning();
    EXPECT_EQ(Gdiplus_::startups, 2);
    EXPECT_EQ(Gdiplus_::drawsWithoutStart, 0);
    host.Call("DllUnInitalize");
    EXPECT_EQ(Gdiplus_::shutdowns, 2);
    EXPECT_TRUE(Gdiplus_::live.empty());
}

TEST_F(GdiplusStartup, DllUnInitalizeFirstStartsNothing) {
    host.Call("DllUnInitalize");
    EXPECT_EQ(Gdiplus_::startups, 0);
    EXPECT_EQ(Gdiplus_::shutdowns, 0);
}

TEST_F(GdiplusStartup, ItStopsOnlyAfterTheSkinsAreReleased) {
    HWND installer = MakeTopWindow(WS_POPUP | WS_VISIBLE, -400, -300, 200, 100, "installer");
    HWND button = MakeChild(installer, "BUTTON", "Next", BS_PUSHBUTTON | WS_VISIBLE, 10, 10, 80, 25, 1);
    Gdiplus_::watched = button;
    Gdiplus_::watchedStock = GetWindowLongA(button, GWL_WNDPROC);
    host.Args({HandleText(button), "Z:\\none.png"});
    host.Call("SetBtnSkin");  // the first export: it starts GDI+
    EXPECT_EQ(Gdiplus_::startups, 1);
    RedrawWindow(installer, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_GT(Gdiplus_::draws, 0);
    host.Call("DllUnInitalize");
    EXPECT_EQ(Gdiplus_::shutdowns, 1);
    EXPECT_FALSE(Gdiplus_::skinnedAtShutdown);
    // A stock button again: its paints need no GDI+.
    int draws = Gdiplus_::draws;
    RedrawWindow(installer, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_EQ(Gdiplus_::draws, draws);
    EXPECT_EQ(Gdiplus_::drawsWithoutStart, 0);
    DestroyWindow(installer);
    EXPECT_EQ(dir.Read("dumpfile.txt"), "");
}

// A thread that owns a window with one button and repaints it at every turn,
// until it is told to stop taking messages.
struct ButtonThread {
    int y;
    HWND top = nullptr, button = nullptr;
    LONG stock = 0;
    volatile LONG stall = 0, quit = 0, turns = 0;
    HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE resume = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    HANDLE stalled = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    HANDLE thread;
    explicit ButtonThread(int y_) : y(y_) {
        thread = CreateThread(nullptr, 0, Run, this, 0, nullptr);
        WaitForSingleObject(ready, 30000);
    }
    ~ButtonThread() {
        InterlockedExchange(&quit, 1);
        SetEvent(resume);
        WaitForSingleObject(thread, 30000);
        for (HANDLE h : {ready, resume, stalled, thread}) CloseHandle(h);
    }
    static DWORD WINAPI Run(void* self) {
        ButtonThread& t = *(ButtonThread*)self;
        t.top = MakeTopWindow(WS_POPUP | WS_VISIBLE, -400, t.y, 200, 40, "owner");
        t.button = MakeChild(t.top, "BUTTON", "Next", BS_PUSHBUTTON | WS_VISIBLE, 10, 5, 80, 25, 1);
        t.stock = GetWindowLongA(t.button, GWL_WNDPROC);
        SetEvent(t.ready);
        while (!t.quit) {
            if (t.stall) {
                SetEvent(t.stalled);
                WaitForSingleObject(t.resume, 30000);
            }
            DispatchWaiting();
            RedrawWindow(t.top, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            InterlockedIncrement(&t.turns);
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
        DestroyWindow(t.top);
        return 0;
    }
    // Takes no message from now on, until Resume.
    bool Stall() {
        InterlockedExchange(&stall, 1);
        return WaitForSingleObject(stalled, 30000) == WAIT_OBJECT_0;
    }
    void Resume() {
        InterlockedExchange(&stall, 0);
        SetEvent(resume);
    }
    // Has taken its messages and repainted twice since.
    bool TwoTurns() {
        LONG from = turns;
        return WaitUntil([&] { return turns >= from + 2; }, 30000);
    }
    bool Skinned() const { return GetWindowLongA(button, GWL_WNDPROC) != stock; }
};

// The plug-in's waits for a window thread that gave no answer, in ms.
typedef LRESULT(WINAPI* SendTimeout)(HWND, UINT, WPARAM, LPARAM, UINT, UINT, PDWORD_PTR);
SendTimeout g_realSend = nullptr;
volatile LONG g_waitedInVain = 0;
LRESULT WINAPI CountingSend(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT flags, UINT limit,
                            PDWORD_PTR answer) {
    LRESULT result = g_realSend(window, message, wParam, lParam, flags, limit, answer);
    if (!result && GetLastError() == ERROR_TIMEOUT) InterlockedExchangeAdd(&g_waitedInVain, (LONG)limit);
    return result;
}

// DllUnInitalize from the install thread while two window threads do not
// answer: it waits for them once, not once each, gives back the skins of
// the thread that answers, and GDI+ stays for the skins it could not reach,
// which paint on when their threads answer again; the next end releases them.
TEST_F(GdiplusStartup, AnEndThatSomeWindowThreadsDoNotAnswerWaitsOnceAndLeavesGdiplusToTheirSkins) {
    PluginFaults faults(host.module);
    // Made first: its handle comes first in the walk.
    HWND installer = MakeTopWindow(WS_POPUP | WS_VISIBLE, -400, -300, 200, 100, "installer");
    HWND mine = MakeChild(installer, "BUTTON", "Next", BS_PUSHBUTTON | WS_VISIBLE, 10, 10, 80, 25, 1);
    LONG mineStock = GetWindowLongA(mine, GWL_WNDPROC);
    ButtonThread first(-200), second(-150);
    for (HWND button : {mine, first.button, second.button}) {
        host.Args({HandleText(button), "Z:\\none.png"});
        host.Call("SetBtnSkin");
    }
    RedrawWindow(installer, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ASSERT_TRUE(first.TwoTurns() && second.TwoTurns());
    ASSERT_TRUE(first.Skinned() && second.Skinned());
    ASSERT_NE(GetWindowLongA(mine, GWL_WNDPROC), mineStock);

    g_realSend = (SendTimeout)HookImport(host.module, "user32.dll", "SendMessageTimeoutA", (void*)CountingSend);
    ASSERT_NE(g_realSend, nullptr);
    g_waitedInVain = 0;
    ASSERT_TRUE(first.Stall() && second.Stall());
    bool ended = RunOnSecondThread([&] {
        PluginHost install;
        install.Call("DllUnInitalize");
    });
    ASSERT_TRUE(ended);
    // 5 s for the walk, and a moment for the thread met after it.
    EXPECT_LE(g_waitedInVain, 5000 + 100) << "waited for each thread that did not answer";
    EXPECT_GT(g_waitedInVain, 0) << "waited for nobody";
    EXPECT_EQ(GetWindowLongA(mine, GWL_WNDPROC), mineStock) << "the answering thread's skin stayed";
    EXPECT_EQ(Gdiplus_::shutdowns, 0) << "GDI+ stopped under skins that still paint";

    first.Resume();
    second.Resume();
    ASSERT_TRUE(first.TwoTurns() && second.TwoTurns());
    EXPECT_EQ(Gdiplus_::drawsWithoutStart, 0) << "skins painted with GDI+ stopped";
    HookImport(host.module, "user32.dll", "SendMessageTimeoutA", (void*)g_realSend);

    host.Call("DllUnInitalize");
    EXPECT_FALSE(first.Skinned());
    EXPECT_FALSE(second.Skinned());
    EXPECT_EQ(Gdiplus_::shutdowns, Gdiplus_::startups);
    EXPECT_TRUE(Gdiplus_::live.empty());
    ASSERT_TRUE(first.TwoTurns() && second.TwoTurns());
    EXPECT_EQ(Gdiplus_::drawsWithoutStart, 0);
    EXPECT_EQ(faults.Count(), 0);
    DestroyWindow(installer);
    EXPECT_EQ(dir.Read("dumpfile.txt"), "");
}

// The host's side of the unload: it keeps the callback the preamble registers
// and calls it at the end of the run, then frees the module.
struct UnloadingHost {
    static PluginCallback callback;
    static int __stdcall Register(HMODULE, PluginCallback cb) {
        int already = callback == cb;
        callback = cb;
        return already;
    }
};
PluginCallback UnloadingHost::callback = nullptr;

enum Step { Dialog, Init, Skin, UnInit, GuiUnload, Unload };
const char* const StepNames[] = {"dialog", "DllInitalize", "SetBtnSkin", "DllUnInitalize", "GUI unload", "unload"};

// Each way a run ends, as the host calls the plug-in: the GUI unload message
// only after a shown window, the unload message always, last.
struct Ending {
    const char* name;
    std::vector<Step> steps;
    int runs;  // GDI+ start-ups, each to be stopped once
};
const Ending Endings[] = {
    {"WalkedToItsEnd", {Init, Skin, UnInit, GuiUnload, Unload}, 1},
    {"QuitInOnInitAfterADialog", {Dialog, Unload}, 1},
    {"SilentWithoutOnGUIEnd", {Init, Unload}, 1},
    {"SkinsLeftAtTheEnd", {Init, Skin, GuiUnload, Unload}, 1},
    {"ADialogAfterDllUnInitalize", {Init, Skin, UnInit, Dialog, GuiUnload, Unload}, 2},
    {"TheUnloadMessageTwice", {Dialog, Skin, Unload, Unload}, 1},
    {"NothingStarted", {UnInit, GuiUnload, Unload}, 0},
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

struct GdiplusStartupUnload : GdiplusStartup, ::testing::WithParamInterface<Ending> {};

TEST_P(GdiplusStartupUnload, EveryStartIsStoppedOnceBeforeTheModuleIsFreed) {
    const Ending& ending = GetParam();
    ExecFlags flags = {};
    flags.plugin_api_version = 0x00010000;
    ExtraParameters extra = {};
    extra.execFlags = &flags;
    extra.RegisterPluginCallback = UnloadingHost::Register;
    UnloadingHost::callback = nullptr;
    HWND installer = MakeTopWindow(WS_POPUP | WS_VISIBLE, -400, -300, 200, 100, "installer");
    HWND button = MakeChild(installer, "BUTTON", "Next", BS_PUSHBUTTON | WS_VISIBLE, 10, 10, 80, 25, 1);
    Gdiplus_::watchedStock = GetWindowLongA(button, GWL_WNDPROC);
    for (Step step : ending.steps) {
        SCOPED_TRACE(StepNames[step]);
        switch (step) {
        case Dialog: ShowWarning(&extra); break;
        case Init: host.Call("DllInitalize", nullptr, &extra); break;
        case UnInit: host.Call("DllUnInitalize", nullptr, &extra); break;
        case Skin:
            Gdiplus_::watched = button;
            host.Args({HandleText(button), "Z:\\none.png"});
            host.Call("SetBtnSkin", nullptr, &extra);
            RedrawWindow(installer, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            break;
        case GuiUnload:
        case Unload:
            ASSERT_NE(UnloadingHost::callback, nullptr);
            EXPECT_EQ(UnloadingHost::callback(step == Unload ? 0 : 1), 0u);
            break;
        }
    }
    EXPECT_EQ(Gdiplus_::startups, ending.runs);
    EXPECT_EQ(Gdiplus_::shutdowns, ending.runs);
    EXPECT_TRUE(Gdiplus_::live.empty());
    EXPECT_EQ(Gdiplus_::drawsWithoutStart, 0);
    EXPECT_FALSE(Gdiplus_::skinnedAtShutdown);
    // The host frees the module next: the button must not call into it any
    // more. (Freed code would crash the test, and a crash after a dialog
    // ends this process with code 0, so the messages come only after the check.)
    bool released = GetWindowLongA(button, GWL_WNDPROC) == Gdiplus_::watchedStock;
    EXPECT_TRUE(released) << "the button is still skinned at unload";
    if (released) {
        FreeLibrary(host.module);
        host.module = nullptr;
        RedrawWindow(installer, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    }
    DestroyWindow(installer);
    EXPECT_EQ(dir.Read("dumpfile.txt"), "");
}

INSTANTIATE_TEST_SUITE_P(Endings, GdiplusStartupUnload, ::testing::ValuesIn(Endings),
                         [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
