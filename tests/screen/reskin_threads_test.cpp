// An install thread changes skins that the window thread shows: each export
// that changes an existing skin, called again and again on a second thread
// while the window thread repaints, against the builds whose freed memory
// faults at once too. No fault, nothing logged, and the window ends with the
// last skin asked for. A window thread that does not answer loses the change:
// the export returns, and the change never runs later.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "support/ImportHook.h"
#include "support/PluginFaults.h"
#include "support/PluginHost.h"
#include "support/SecondThread.h"
#include "support/SkinScene.h"
#include "support/TempDir.h"

namespace {

typedef std::vector<ExportCall> Calls;

const int kRounds = 150;
// Rounds go on until the window thread has painted this often meanwhile.
const int kPaints = 300;

struct Change {
    const char* how;  // how the exports change the window's existing skin
    SceneKind kind;
    Calls earlier;    // the look the window has before
    Calls last;       // the look asked for last
};

const Calls ReleaseThenBar = {{"DllUnInitalize", {}}, {"InitProgress", {"@"}}, {"SetProgressSkin", {"@", "fill.bmp", "barback.bmp"}}};
const Calls ReleaseThenImageBar = {{"DllUnInitalize", {}}, {"SetProgressSkin", {"@", "fill.bmp", "barback.bmp"}}, {"InitProgress", {"@"}}};

const Change kChanges[] = {
    {"InitBkSkin again", PageScene, {{"InitBkSkin", {"@", "backA.bmp"}}}, {{"InitBkSkin", {"@", "backB.bmp"}}}},
    {"SetBtnSkin again", ButtonScene, {{"SetBtnSkin", {"@", "spriteA.bmp"}}}, {{"SetBtnSkin", {"@", "spriteB.bmp"}}}},
    // A bar keeps its first look: the later call of each pair changes nothing.
    {"SetProgressSkin on a skinned bar", BarScene, ReleaseThenBar, ReleaseThenImageBar},
    {"InitProgress on a skinned bar", BarScene, ReleaseThenImageBar, ReleaseThenBar},
    {"Link on a linked window", LinkScene, {{"DllUnInitalize", {}}}, {{"Link", {"@", "1"}}, {"Link", {"@", "1"}}}},
    {"DllUnInitalize", ButtonScene, {{"SetBtnSkin", {"@", "spriteA.bmp"}}}, {{"DllUnInitalize", {}}}},
    {"SetBtnTextColors again", ButtonScene,
     {{"SetBtnSkin", {"@", "spriteA.bmp"}}, {"SetBtnTextColors", {"@", "FFFF00", "", "", "", ""}}},
     {{"SetBtnTextColors", {"@", "00FFFF", "", "", "", ""}}}},
    {"SetLinkColors again", LinkScene,
     {{"DllUnInitalize", {}}, {"Link", {"@", "1"}}, {"SetLinkColors", {"@", "FF0000", "", "", ""}}},
     {{"SetLinkColors", {"@", "00C000", "", "", ""}}}},
    {"SetProgressTextColor again", BarScene,
     {{"DllUnInitalize", {}}, {"InitProgress", {"@"}}, {"SetProgressTextColor", {"@", "FF0000"}}},
     {{"SetProgressTextColor", {"@", "none"}}}},
};

// Counts the paints of one window and its children on this thread, sent
// (a repaint now) or taken from the queue.
struct PaintCounter {
    static HWND top;
    static volatile LONG paints;
    HHOOK sent, taken;
    explicit PaintCounter(HWND top_) {
        top = top_;
        paints = 0;
        sent = SetWindowsHookExA(WH_CALLWNDPROC, Sent, nullptr, GetCurrentThreadId());
        taken = SetWindowsHookExA(WH_GETMESSAGE, Taken, nullptr, GetCurrentThreadId());
    }
    ~PaintCounter() {
        UnhookWindowsHookEx(sent);
        UnhookWindowsHookEx(taken);
    }
    static void Count(HWND window, UINT message) {
        if (message == WM_PAINT && (window == top || IsChild(top, window))) ++paints;
    }
    static LRESULT CALLBACK Sent(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HC_ACTION) Count(((CWPSTRUCT*)lParam)->hwnd, ((CWPSTRUCT*)lParam)->message);
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static LRESULT CALLBACK Taken(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HC_ACTION && wParam == PM_REMOVE) Count(((MSG*)lParam)->hwnd, ((MSG*)lParam)->message);
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
};
HWND PaintCounter::top;
volatile LONG PaintCounter::paints;

// Where two looks part, for the failure message.
std::string FirstDifference(const WindowImage& a, const WindowImage& b) {
    if (a.width != b.width || a.height != b.height) return "sizes differ";
    for (size_t i = 0; i < a.pixels.size(); ++i)
        if (a.pixels[i] != b.pixels[i]) {
            char text[96];
            sprintf(text, "first at (%d, %d): %06lX, not %06lX", (int)(i % a.width), (int)(i / a.width),
                    a.pixels[i], b.pixels[i]);
            return text;
        }
    return "";
}

struct ReskinThreads : ::testing::Test {
    TempDir dir;
    PluginHost host;
    void SetUp() override {
        WriteSkinImages();
        // Away from the scenes: a pointer over a button would light it.
        SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    }
};

TEST_F(ReskinThreads, EveryChangeOfAnExistingSkinEndsWithTheLastOneAskedFor) {
    ASSERT_NE(host.module, nullptr);
    PluginFaults faults(host.module);
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.how);
        SkinScene scene(change.kind);
        CallExports(host, change.earlier, scene);
        WindowImage earlier = scene.Look();
        CallExports(host, change.last, scene);
        WindowImage last = scene.Look();
        ASSERT_NE(earlier.Differences(last), 0) << "the two looks cannot be told apart";
        CallExports(host, change.earlier, scene);

        PaintCounter counter(scene.top);
        std::vector<std::string> answers;
        bool ended = RunOnSecondThread(
            [&] {
                PluginHost install;
                for (int round = 0; (round < kRounds || PaintCounter::paints < kPaints) && round < 100 * kRounds; ++round)
                    for (const Calls* calls : {&change.earlier, &change.last})
                        for (const std::string& answer : CallExports(install, *calls, scene))
                            if (answer != "sucess") answers.push_back(answer);
            },
            [&] { RepaintNow(scene.top); });
        ASSERT_TRUE(ended) << "the install thread hung";
        printf("%s: %ld paints meanwhile\n", change.how, PaintCounter::paints);
        EXPECT_GE(PaintCounter::paints, kPaints) << "the window thread barely painted meanwhile";
        EXPECT_EQ(answers, std::vector<std::string>()) << "an existing skin refused the change";
        WindowImage end = scene.Look();
        EXPECT_EQ(end.Differences(last), 0) << "not the look asked for last: " << FirstDifference(end, last);
        EXPECT_EQ(faults.Count(), 0);
        EXPECT_EQ(dir.Read("dumpfile.txt"), "");
        host.Call("DllUnInitalize");
    }
    EXPECT_EQ(faults.Count(), 0);
}

// Widens the moment between a new skin's entry and its procedure: for the
// first swaps of a window procedure on another thread than the window
// thread, the swap waits (a moment at most) for a release to end first.
typedef LONG(WINAPI* SetLong)(HWND, int, LONG);
SetLong g_realSetLongA = nullptr, g_realSetLongW = nullptr;
DWORD g_windowThread = 0;
HANDLE g_releaseEnded = nullptr;
volatile LONG g_heldSwaps = 0;
void LetAReleaseRunFirst(int index) {
    if (index != GWL_WNDPROC || GetCurrentThreadId() == g_windowThread) return;
    if (InterlockedDecrement(&g_heldSwaps) < 0) return;
    ResetEvent(g_releaseEnded);
    WaitForSingleObject(g_releaseEnded, 200);
}
LONG WINAPI SetLongALate(HWND window, int index, LONG value) {
    LetAReleaseRunFirst(index);
    return g_realSetLongA(window, index, value);
}
LONG WINAPI SetLongWLate(HWND window, int index, LONG value) {
    LetAReleaseRunFirst(index);
    return g_realSetLongW(window, index, value);
}

// New skins made on the install thread while the window thread gives every
// skin back, again and again: a release meets a skin whole or not at all.
// No fault, nothing logged, and after a last release every window has its
// own procedure again.
TEST_F(ReskinThreads, NewSkinsMadeOnASecondThreadWhileTheWindowThreadReleasesThem) {
    ASSERT_NE(host.module, nullptr);
    PluginFaults faults(host.module);
    SkinScene page(PageScene, 0, 0), button(ButtonScene, 0, 70), bar(BarScene, 0, 140), link(LinkScene, 0, 210);
    struct Target {
        const SkinScene& scene;
        ExportCall call;
        LONG stock;
    } targets[] = {
        {page, {"InitBkSkin", {"@", "backA.bmp"}}, 0},
        {button, {"SetBtnSkin", {"@", "spriteA.bmp"}}, 0},
        {bar, {"InitProgress", {"@"}}, 0},
        {link, {"Link", {"@", "1"}}, 0},
    };
    for (Target& target : targets) target.stock = GetWindowLongA(target.scene.target, GWL_WNDPROC);
    g_windowThread = GetCurrentThreadId();
    g_releaseEnded = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    g_heldSwaps = 24;
    g_realSetLongA = (SetLong)HookImport(host.module, "user32.dll", "SetWindowLongA", (void*)SetLongALate);
    g_realSetLongW = (SetLong)HookImport(host.module, "user32.dll", "SetWindowLongW", (void*)SetLongWLate);
    ASSERT_TRUE(g_realSetLongA || g_realSetLongW);
    volatile LONG releases = 0;
    bool ended = RunOnSecondThread(
        [&] {
            PluginHost install;
            // The window a release can meet half made is narrow: many rounds.
            for (int round = 0; round < 4 * kRounds || (releases < 8 * kRounds && round < 100 * kRounds); ++round)
                for (const Target& target : targets) CallExport(install, target.call, target.scene);
        },
        [&] {
            host.Call("DllUnInitalize");
            InterlockedIncrement(&releases);
            SetEvent(g_releaseEnded);
            RepaintNow(page.top);
        });
    if (g_realSetLongA) HookImport(host.module, "user32.dll", "SetWindowLongA", (void*)g_realSetLongA);
    if (g_realSetLongW) HookImport(host.module, "user32.dll", "SetWindowLongW", (void*)g_realSetLongW);
    CloseHandle(g_releaseEnded);
    ASSERT_TRUE(ended) << "the install thread hung";
    printf("%ld releases meanwhile\n", releases);
    EXPECT_GE(releases, 8 * kRounds) << "the window thread barely released meanwhile";
    host.Call("DllUnInitalize");
    for (const Target& target : targets)
        EXPECT_EQ(GetWindowLongA(target.scene.target, GWL_WNDPROC), target.stock) << target.call.name;
    EXPECT_EQ(faults.Count(), 0);
    EXPECT_EQ(dir.Read("dumpfile.txt"), "");
}

// An installer has one stack: the script's calls take their values off it
// and put their answers on it one at a time. A dialog holds it only while it
// takes its values and gives its answer, not while it is up.
struct OneStack {
    static CRITICAL_SECTION lock;
    static volatile LONG calls;  // by the other thread, each after its turn
    static volatile LONG done;
    static volatile LONG dialogs;  // shown so far
    static std::vector<std::pair<std::string, std::string>>* seen;
    HHOOK hook;
    explicit OneStack(std::vector<std::pair<std::string, std::string>>* seen_) {
        InitializeCriticalSection(&lock);
        calls = done = dialogs = 0;
        seen = seen_;
        hook = SetWindowsHookExA(WH_CBT, Hook, nullptr, GetCurrentThreadId());
    }
    ~OneStack() {
        UnhookWindowsHookEx(hook);
        DeleteCriticalSection(&lock);
    }
    static bool IsDialog(HWND window) {
        char cls[32] = {0};
        GetClassNameA(window, cls, sizeof(cls));
        return !lstrcmpA(cls, "#32770");
    }
    // The dialog's captions as it shows, then it is answered.
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        HWND window = (HWND)wParam;
        if (code == HCBT_CREATEWND && IsDialog(window)) LeaveCriticalSection(&lock);
        if (code == HCBT_DESTROYWND && IsDialog(window)) EnterCriticalSection(&lock);
        if (code == HCBT_ACTIVATE && IsDialog(window)) {
            char left[64] = {0}, right[64] = {0};
            GetDlgItemTextA(window, 1007, left, sizeof(left));
            GetDlgItemTextA(window, 1008, right, sizeof(right));
            seen->push_back({left, right});
            InterlockedIncrement(&dialogs);
            // The lock favours this thread: the other one gets a turn before the dialog ends.
            LONG from = calls;
            for (DWORD start = GetTickCount(); calls == from && !done && GetTickCount() - start < 10000;) Sleep(1);
            PostMessageA(window, WM_COMMAND, IDOK, 0);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static void Call(PluginHost& host, const char* name, const std::vector<std::string>& args) {
        EnterCriticalSection(&lock);
        host.ClearStack();
        host.Args(args);
        host.Call(name);
        host.ClearStack();
        LeaveCriticalSection(&lock);
    }
};
CRITICAL_SECTION OneStack::lock;
volatile LONG OneStack::calls;
volatile LONG OneStack::done;
volatile LONG OneStack::dialogs;
std::vector<std::pair<std::string, std::string>>* OneStack::seen;

// Captions live in a table, not in a skin: a dialog made while a section
// changes them shows the old pair or the new, and the next one the last pair.
TEST_F(ReskinThreads, CaptionsChangedWhileTheWindowThreadShowsDialogsEndWithTheLastOnes) {
    ASSERT_NE(host.module, nullptr);
    PluginFaults faults(host.module);
    std::vector<std::pair<std::string, std::string>> seen;
    OneStack stack(&seen);
    const std::vector<std::string> dialog = {"Z:\\none.png", "title", "message"};
    OneStack::Call(host, "SetDlgBtnText", {"Warning", "Go A", "Stop A"});
    bool ended = RunOnSecondThread(
        [&] {
            PluginHost install;
            for (int round = 0; round < kRounds; ++round) {
                // A pair for each dialog, so that dialogs are made all along.
                for (DWORD start = GetTickCount(); OneStack::dialogs <= round && GetTickCount() - start < 10000;)
                    Sleep(1);
                for (const char* pair : {"A", "B"}) {
                    OneStack::Call(install, "SetDlgBtnText",
                                   {"Warning", std::string("Go ") + pair, std::string("Stop ") + pair});
                    InterlockedIncrement(&OneStack::calls);
                }
            }
            InterlockedExchange(&OneStack::done, 1);
        },
        [&] { OneStack::Call(host, "ShowWarningDlg", dialog); });
    ASSERT_TRUE(ended) << "the install thread hung";
    ASSERT_GE(seen.size(), (size_t)kRounds);
    for (const auto& captions : seen) {
        EXPECT_TRUE(captions.first == "Go A" || captions.first == "Go B") << captions.first;
        EXPECT_TRUE(captions.second == "Stop A" || captions.second == "Stop B") << captions.second;
    }
    printf("%d dialogs while the captions changed\n", (int)seen.size());
    seen.clear();
    OneStack::Call(host, "ShowWarningDlg", dialog);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, "Go B");
    EXPECT_EQ(seen[0].second, "Stop B");
    EXPECT_EQ(faults.Count(), 0);
    EXPECT_EQ(dir.Read("dumpfile.txt"), "");
}

// A thread that owns a scene and repaints it at every turn, until it is told
// to stop answering: then it waits without taking any message.
struct SceneThread {
    SceneKind kind;
    int y;
    SkinScene* scene = nullptr;
    volatile LONG stall = 0, stalledNow = 0, quit = 0, turns = 0;
    HANDLE stalled = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    HANDLE resume = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE thread;
    SceneThread(SceneKind kind_, int y_) : kind(kind_), y(y_) {
        thread = CreateThread(nullptr, 0, Run, this, 0, nullptr);
        WaitForSingleObject(ready, 30000);
    }
    ~SceneThread() {
        InterlockedExchange(&quit, 1);
        SetEvent(resume);
        WaitForSingleObject(thread, 30000);
        for (HANDLE h : {stalled, resume, ready, thread}) CloseHandle(h);
    }
    static DWORD WINAPI Run(void* self) {
        SceneThread& t = *(SceneThread*)self;
        t.scene = new SkinScene(t.kind, 0, t.y);
        SetEvent(t.ready);
        while (!t.quit) {
            if (InterlockedExchange(&t.stall, 0)) {
                InterlockedExchange(&t.stalledNow, 1);
                SetEvent(t.stalled);
                WaitForSingleObject(t.resume, INFINITE);
                InterlockedExchange(&t.stalledNow, 0);
            }
            DispatchWaiting();
            RepaintNow(t.scene->top);
            InterlockedIncrement(&t.turns);
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
        delete t.scene;
        return 0;
    }
    void Stall() {
        InterlockedExchange(&stall, 1);
        WaitForSingleObject(stalled, 30000);
    }
    // Answers again (if it had stopped), and has taken what was waiting and
    // repainted twice since.
    bool Resume() {
        LONG from = turns;
        if (stalledNow) SetEvent(resume);
        DWORD start = GetTickCount();
        while (turns < from + 2)
            if (GetTickCount() - start > 30000) return false;
            else Sleep(1);
        return true;
    }
    COLORREF Middle() const { return WindowPixel(scene->top, 120, 30); }
};

SceneThread* g_heldFirst = nullptr;
HWND g_secondTarget = nullptr;
typedef LRESULT(WINAPI* SendTimeout)(HWND, UINT, WPARAM, LPARAM, UINT, UINT, PDWORD_PTR);
SendTimeout g_realSend = nullptr;
struct Sent {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
} g_givenUp = {};

// Windows still hands a sent message to its window after the sender gave up
// waiting; Wine drops it. So this hands it on as Windows does: late, once
// the first window's thread answers again, while the change for the second
// window waits for its own.
LRESULT WINAPI SendAsWindowsDoes(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT flags, UINT limit,
                                 PDWORD_PTR answer) {
    if (window == g_secondTarget && g_heldFirst) {
        SceneThread* first = g_heldFirst;
        g_heldFirst = nullptr;
        first->Resume();
        if (g_givenUp.window) SendMessageA(g_givenUp.window, g_givenUp.message, g_givenUp.wParam, g_givenUp.lParam);
    }
    LRESULT result = g_realSend(window, message, wParam, lParam, flags, limit, answer);
    if (!result && GetLastError() == ERROR_TIMEOUT && window != g_secondTarget)
        g_givenUp = {window, message, wParam, lParam};
    return result;
}

TEST_F(ReskinThreads, AWindowThreadThatDoesNotAnswerLosesTheChangeAndNeverRunsItLate) {
    ASSERT_NE(host.module, nullptr);
    PluginFaults faults(host.module);
    SceneThread first(PageScene, 0), second(PageScene, 80);
    const ExportCall toA = {"InitBkSkin", {"@", "backA.bmp"}};
    const ExportCall toB = {"InitBkSkin", {"@", "backB.bmp"}};
    // New skins, made on this thread.
    ASSERT_EQ(CallExport(host, toA, *first.scene), "sucess");
    ASSERT_EQ(CallExport(host, toA, *second.scene), "sucess");
    ASSERT_TRUE(first.Resume() && second.Resume());
    ASSERT_EQ(first.Middle(), BackA);
    ASSERT_EQ(second.Middle(), BackA);

    g_realSend = (SendTimeout)HookImport(host.module, "user32.dll", "SendMessageTimeoutA",
                                         (void*)SendAsWindowsDoes);
    ASSERT_NE(g_realSend, nullptr);
    first.Stall();
    second.Stall();
    g_secondTarget = second.scene->top;
    std::vector<std::string> answers;
    bool ended = RunOnSecondThread([&] {
        PluginHost install;
        answers.push_back(CallExport(install, toB, *first.scene));
        g_heldFirst = &first;
        answers.push_back(CallExport(install, toB, *second.scene));
    });
    ASSERT_TRUE(ended) << "an export waited for ever on a window thread that does not answer";
    EXPECT_EQ(g_heldFirst, nullptr) << "the second change was never handed on";
    EXPECT_NE(g_givenUp.window, nullptr) << "the first change was not given up";
    EXPECT_EQ(answers, (std::vector<std::string>{"error", "error"}));
    ASSERT_TRUE(second.Resume());
    // Both threads have taken their late messages by now: neither ran anything.
    ASSERT_TRUE(first.Resume() && second.Resume());
    EXPECT_EQ(first.Middle(), BackA);
    EXPECT_EQ(second.Middle(), BackA);

    // Answering again, they take changes again.
    answers.clear();
    ASSERT_TRUE(RunOnSecondThread([&] {
        PluginHost install;
        answers.push_back(CallExport(install, toB, *first.scene));
        answers.push_back(CallExport(install, toB, *second.scene));
    }));
    EXPECT_EQ(answers, (std::vector<std::string>{"sucess", "sucess"}));
    ASSERT_TRUE(first.Resume() && second.Resume());
    EXPECT_EQ(first.Middle(), BackB);
    EXPECT_EQ(second.Middle(), BackB);
    HookImport(host.module, "user32.dll", "SendMessageTimeoutA", (void*)g_realSend);
    ASSERT_TRUE(RunOnSecondThread([&] {
        PluginHost install;
        install.Call("DllUnInitalize");
    }));
    EXPECT_EQ(faults.Count(), 0);
    EXPECT_EQ(dir.Read("dumpfile.txt"), "");
}

}  // namespace
