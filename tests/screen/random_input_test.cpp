// Every export, called thousands of times in random order with random stack
// contents, on live windows of every kind, dead handles and never-valid ones.
// After each call the stack must hold exactly what the export documents, the
// plug-in must have freed every entry it took, and nothing may have crashed.
// Now and then a click's notification or a link's script function destroys
// the control inside its own message, as a page change does; against the
// test builds whose freed memory faults, any later use of its object crashes.
//   screen_random_input_test.exe --count=100000 --seed=1234
// POMEREL_FUZZ_TRACE=1 prints every call and input to stderr.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <stdio.h>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "support/DialogAnswerer.h"
#include "support/GdiCount.h"
#include "support/HeapUsage.h"
#include "support/ImportHook.h"
#include "support/PluginHost.h"
#include "support/TempDir.h"

namespace {

struct Rng {
    unsigned state;
    unsigned Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    int Below(int n) { return (int)(Next() % (unsigned)n); }
    bool Chance(int percent) { return Below(100) < percent; }
};

enum Kind { KindNone, KindBackground, KindButton, KindLink, KindProgress };

// One value on the stack: its text and the integer PopInt reads from it.
struct Value {
    std::string text;
    int number;
};

struct Expected {
    size_t taken;
    std::vector<std::string> pushed;
};

// The control being clicked, and whether its click (the parent's
// notification or the link's script function) destroys it; what was
// destroyed that way, for the bookkeeping once the click is over.
HWND g_clicked;
bool g_clickDestroys;
std::vector<HWND> g_destroyedInside;
int g_destroyedInsideCount;

void DestroyClicked(HWND window) {
    if (!g_clickDestroys || window != g_clicked || !IsWindow(window)) return;
    g_clickDestroys = false;
    g_destroyedInside.push_back(window);
    ++g_destroyedInsideCount;
    DestroyWindow(window);
}

int g_executed = 0;
std::vector<int> g_executedPositions;
std::vector<HWND> g_executedWindows;
std::set<int> g_linkFunctions;  // every function address a link was given
int __stdcall RecordExecute(int position, HWND window) {
    ++g_executed;
    if (g_executedPositions.size() < 4096) {
        g_executedPositions.push_back(position);
        g_executedWindows.push_back(window);
    }
    DestroyClicked(g_clicked);
    return 0;
}

// The installer page: STN_CLICKED (inside a static's press) and BN_CLICKED
// (inside a button's release) may change the page.
WNDPROC g_parentProc;
LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) DestroyClicked((HWND)lParam);
    return CallWindowProcA(g_parentProc, hwnd, message, wParam, lParam);
}

// The whole suite runs on one display: other tests type and click into
// whichever window has the focus or lies under their pointer, and a key or
// press of theirs can close a page or the installer window behind the
// model's back. The keys and buttons of the real devices are dropped, in
// every message loop of the thread (dialogs' and the system's too); this
// test's own input is sent, and the cursor still moves.
HHOOK g_inputFilter;
LRESULT CALLBACK DropDeviceInput(int code, WPARAM wParam, LPARAM lParam) {
    MSG* msg = (MSG*)lParam;
    if (code == HC_ACTION) {
        UINT m = msg->message;
        bool key = m >= WM_KEYFIRST && m <= WM_KEYLAST;
        bool button = (m >= WM_LBUTTONDOWN && m <= WM_MOUSELAST) || (m >= WM_NCLBUTTONDOWN && m <= WM_NCXBUTTONDBLCLK);
        if (key || button) msg->message = WM_NULL;
    }
    return CallNextHookEx(g_inputFilter, code, wParam, lParam);
}

// Dialogs are modal: each is answered as soon as it shows.
DialogAnswerer* g_answerer;

class Fuzzer {
public:
    Fuzzer(unsigned seed, PluginHost& host_, const TempDir& dir_) : host(host_), dir(dir_) {
        rng.state = seed ? seed : 1;
        extra.RegisterPluginCallback = nullptr;
        extra.ExecuteCodeSegment = RecordExecute;
        WriteImages();
        parent = CreateWindowA("STATIC", "Fuzz Setup", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 500, 360,
                               nullptr, nullptr, nullptr, nullptr);
        g_parentProc = (WNDPROC)SetWindowLongA(parent, GWL_WNDPROC, (LONG)ParentProc);
        originalProc[parent] = GetWindowLongA(parent, GWL_WNDPROC);
        for (int i = 0; i < 3; ++i) {
            AddWindow(KindButton);
            AddWindow(KindLink);
            AddWindow(KindProgress);
            AddWindow(KindBackground);
        }
    }

    ~Fuzzer() {
        for (HWND w : windows) DestroyWindow(w);
        DestroyWindow(parent);
    }

    void Run(int calls) {
        for (int i = 0; i < calls && !::testing::Test::HasFailure(); ++i) {
            Step(i);
            if (rng.Chance(30)) Poke();
            if (rng.Chance(2)) Replace();
            if (i % 16 == 0) Pump();
        }
        Pump();
    }

    void ShutDown() {
        host.Call("DllUnInitalize", parent, &extra);
        registered.clear();
    }

    // Handles that a script could hold: live, dead and never valid.
    Value HandleValue() {
        int pick = rng.Below(10);
        HWND h;
        if (pick < 6 && !windows.empty()) h = windows[rng.Below((int)windows.size())];
        else if (pick < 8 && !dead.empty()) h = dead[rng.Below((int)dead.size())];
        else if (pick == 8) h = parent;
        else h = (HWND)(UINT_PTR)rng.Next();
        char text[64];
        unsigned u = (unsigned)(UINT_PTR)h;
        switch (rng.Below(4)) {
        case 0: sprintf(text, "0x%x", u); break;
        case 1: sprintf(text, "0%o", u); break;
        case 2: sprintf(text, "%u", u); break;
        default: sprintf(text, "%d", (int)u); break;
        }
        return {text, (int)u};
    }

    Value RandomValue() {
        static const Value junk[] = {{"", 0},     {"abc", 0},  {" 5", 0},   {"+5", 0},   {"--5", 0},
                                     {"12abc", 12}, {"0", 0},   {"-1", -1},  {"0x", 0},   {"08", 8},
                                     {"-0x10", 0}, {"0778", 63}, {"4294967295", -1}};
        switch (rng.Below(8)) {
        case 0:
        case 1:
        case 2: return HandleValue();
        case 3: return junk[rng.Below((int)(sizeof(junk) / sizeof(junk[0])))];
        case 4: return {std::string(host.stringSize + 50 + rng.Below(2000), (char)('a' + rng.Below(26))), 0};
        case 5: {
            const std::string* paths[] = {&goodImage, &sprite, &missing, &notImage, &dir.path};
            return {*paths[rng.Below(5)], 0};
        }
        default: {
            int n = (int)rng.Next();
            char text[32];
            sprintf(text, "%d", n);
            return {text, n};
        }
        }
    }

private:
    PluginHost& host;
    const TempDir& dir;
    Rng rng;
    ExtraParameters extra = {};
    HWND parent;
    std::vector<HWND> windows, dead;
    std::map<HWND, Kind> windowKind;
    std::map<HWND, LONG> originalProc;
    std::map<unsigned, Kind> registered;  // the plug-in's registry, as the model sees it
    std::string goodImage, sprite, missing, notImage;

    void WriteImages() {
        // A 2 x 10 BMP: five 2 x 2 frames, and a plain background.
        auto bmp = [](int w, int h, unsigned char r, unsigned char g, unsigned char b) {
            int row = (w * 3 + 3) & ~3;
            std::string data(54 + row * h, '\0');
            unsigned char* p = (unsigned char*)&data[0];
            p[0] = 'B'; p[1] = 'M';
            *(unsigned*)(p + 2) = (unsigned)data.size();
            *(unsigned*)(p + 10) = 54;
            *(unsigned*)(p + 14) = 40;
            *(int*)(p + 18) = w;
            *(int*)(p + 22) = h;
            *(unsigned short*)(p + 26) = 1;
            *(unsigned short*)(p + 28) = 24;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    unsigned char* px = p + 54 + y * row + x * 3;
                    px[0] = b; px[1] = (unsigned char)(g + y * 20); px[2] = r;
                }
            return data;
        };
        goodImage = dir.File("bg.bmp");
        WriteFileBytes(goodImage, bmp(8, 8, 200, 10, 10));
        sprite = dir.File("sprite.bmp");
        WriteFileBytes(sprite, bmp(2, 10, 10, 10, 200));
        notImage = dir.File("note.png");
        WriteFileBytes(notImage, "not an image at all");
        missing = dir.File("missing\\nothing.png");
    }

    void AddWindow(Kind kind) {
        HWND h = nullptr;
        int x = 10 + rng.Below(300), y = 10 + rng.Below(200);
        switch (kind) {
        case KindButton:
            h = CreateWindowA("BUTTON", "Next", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, x, y, 85, 27, parent, nullptr, nullptr, nullptr);
            break;
        case KindLink:
            h = CreateWindowA("STATIC", "a link", WS_CHILD | WS_VISIBLE | SS_NOTIFY, x, y, 80, 16, parent, nullptr, nullptr, nullptr);
            break;
        case KindProgress:
            h = CreateWindowA(PROGRESS_CLASSA, "", WS_CHILD | WS_VISIBLE, x, y, 200, 24, parent, nullptr, nullptr, nullptr);
            break;
        default:
            h = CreateWindowA("STATIC", "page", WS_POPUP | WS_VISIBLE | WS_CAPTION, 600 + x / 4, 50 + y / 4, 120, 90, nullptr, nullptr, nullptr, nullptr);
            break;
        }
        ASSERT_NE(h, nullptr) << "kind " << kind << ", error " << GetLastError() << ", installer window alive: " << IsWindow(parent);
        windows.push_back(h);
        windowKind[h] = kind;
        originalProc[h] = GetWindowLongA(h, GWL_WNDPROC);
    }

    // Destroys a window and makes a new one of its kind.
    void Replace() { Replace(rng.Below((int)windows.size())); }

    void Replace(int i) {
        HWND h = windows[i];
        Kind kind = windowKind[h];
        DestroyWindow(h);
        // Its entry goes with it, under whichever value named it.
        for (unsigned value : {(unsigned)(UINT_PTR)h, (unsigned)(UINT_PTR)h & 0xFFFF, ((unsigned)(UINT_PTR)h & 0xFFFF) | 0xFFFF0000u})
            registered.erase(value);
        windows.erase(windows.begin() + i);
        windowKind.erase(h);
        originalProc.erase(h);
        // A bounded list, so that the test's own bookkeeping does not show
        // in the heap measure.
        if (dead.size() < 64) dead.push_back(h);
        else dead[rng.Below(64)] = h;
        AddWindow(kind);
    }

    // Input and repaints, as the installer's windows get them.
    void Poke() {
        HWND h = windows[rng.Below((int)windows.size())];
        int what = rng.Below(9);
        if (getenv("POMEREL_FUZZ_TRACE")) fprintf(stderr, "poke %d on %p\n", what, (void*)h);
        switch (what) {
        case 0: InvalidateRect(h, nullptr, TRUE); UpdateWindow(h); break;
        case 1: SendMessageA(h, PBM_SETPOS, rng.Below(40000) - 5000, 0); break;
        case 2: {
            int lo = rng.Below(3) - 1, hi = rng.Below(3) == 0 ? lo : rng.Below(30000);
            SendMessageA(h, PBM_SETRANGE32, lo, hi);
            UpdateWindow(h);
            break;
        }
        case 3: SendMessageA(h, WM_MOUSEMOVE, rng.Chance(50) ? MK_LBUTTON : 0, MAKELPARAM(5, 5)); break;
        case 4:
            // A press on a background starts the system's window move, which
            // waits for a real button release.
            if (registered.count((unsigned)(UINT_PTR)h) && registered[(unsigned)(UINT_PTR)h] == KindBackground) break;
            if (rng.Chance(50)) {
                // With the cursor over it, a link's click runs its function.
                RECT r;
                GetWindowRect(h, &r);
                SetCursorPos(r.left + 2, r.top + 2);
            }
            g_clicked = h;
            g_clickDestroys = rng.Chance(25);
            SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
            SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
            g_clicked = nullptr;
            g_clickDestroys = false;
            // A page change made a new page: a new control takes its place.
            for (HWND gone : g_destroyedInside)
                for (size_t i = 0; i < windows.size(); ++i)
                    if (windows[i] == gone) Replace((int)i);
            g_destroyedInside.clear();
            break;
        case 5: SendMessageA(h, WM_MOUSELEAVE, 0, 0); break;
        case 6: EnableWindow(h, rng.Chance(50)); break;
        case 7: SetFocus(h); break;
        default: SendMessageA(h, BM_SETSTATE, rng.Below(2), 0); break;
        }
    }

    void Pump() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }

    bool IsOurs(unsigned h) {
        return IsWindow((HWND)(UINT_PTR)h) && GetWindowLongA((HWND)(UINT_PTR)h, GWL_WNDPROC) != OriginalProcOf(h);
    }
    LONG OriginalProcOf(unsigned h) {
        HWND w = (HWND)(UINT_PTR)h;
        for (auto& entry : originalProc)
            if (entry.first == w || ((UINT_PTR)entry.first & 0xFFFF) == (h & 0xFFFF)) return entry.second;
        return GetWindowLongA(w, GWL_WNDPROC);  // not one of ours: never subclassed by the test
    }

    // A window of this process: one of another process (a value that names
    // the desktop, say) cannot be subclassed.
    static bool OwnWindow(unsigned h) {
        DWORD process = 0;
        return IsWindow((HWND)(UINT_PTR)h) && GetWindowThreadProcessId((HWND)(UINT_PTR)h, &process) &&
               process == GetCurrentProcessId();
    }
    // What the model knows of a handle value, for a failure's message.
    std::string Describe(unsigned h) {
        HWND w = (HWND)(UINT_PTR)h;
        DWORD process = 0;
        DWORD thread = IsWindow(w) ? GetWindowThreadProcessId(w, &process) : 0;
        char cls[32] = {0};
        if (thread) GetClassNameA(w, cls, sizeof(cls));
        auto it = registered.find(h);
        char text[256];
        sprintf(text, "value 0x%x: window %d, process %lu (ours %lu), class \"%s\", procedure 0x%lx (original 0x%lx), "
                      "model entry %d",
                (unsigned)h, IsWindow(w) ? 1 : 0, (unsigned long)process, (unsigned long)GetCurrentProcessId(), cls,
                (unsigned long)(thread ? GetWindowLongA(w, GWL_WNDPROC) : 0), (unsigned long)OriginalProcOf(h),
                it == registered.end() ? -1 : (int)it->second);
        return text;
    }

    // The full handle of the window a value names, as the system takes it (a
    // short value names a window by its low word, and under Wine by the odd
    // value beside it too); the value itself when it names none of ours.
    unsigned Canonical(unsigned h) {
        HWND named = (HWND)(UINT_PTR)h;
        if (!IsWindow(named) || !SetPropA(named, "PomerelModel", (HANDLE)1)) return h;
        unsigned found = h;
        auto check = [&](HWND w) {
            if (GetPropA(w, "PomerelModel")) found = (unsigned)(UINT_PTR)w;
        };
        for (HWND w : windows) check(w);
        check(parent);
        RemovePropA(named, "PomerelModel");
        return found;
    }

    // Would a new object of the plug-in be able to take this window over?
    bool CanAttach(unsigned h) { return OwnWindow(h) && !IsOurs(h) && !registered.count(h); }

    Expected Model(const char* name, const std::vector<Value>& stack, bool* dialog) {
        size_t d = stack.size();
        auto num = [&](size_t i) { return i < d ? stack[i].number : 0; };
        auto text = [&](size_t i) { return i < d ? stack[i].text : std::string(); };
        std::string n = name;
        *dialog = false;
        if (n == "DllInitalize" || n == "DllUnInitalize") return {0, {}};
        if (n == "InitBkSkin") {
            if (d == 0) return {0, {"error"}};
            unsigned h = Canonical((unsigned)num(0));
            if (h == 0) return {1, {"error"}};
            size_t taken = d < 2 ? d : 2;
            if (text(1).empty() || !IsWindow((HWND)(UINT_PTR)h)) return {taken, {"error"}};
            auto it = registered.find(h);
            if (it != registered.end()) return {taken, {it->second == KindBackground ? "sucess" : "error"}};
            if (IsOurs(h) || !OwnWindow(h)) return {taken, {"error"}};
            registered[h] = KindBackground;
            return {taken, {"sucess"}};
        }
        if (n == "SetBtnSkin") {
            unsigned h = Canonical((unsigned)num(0));
            if (CanAttach(h)) registered[h] = KindButton;
            return {d < 2 ? d : 2, {}};
        }
        if (n == "Link" || n == "SetProgressSkin") {
            if (d == 0) return {0, {}};
            unsigned h = Canonical((unsigned)num(0));
            if (h == 0 || !IsWindow((HWND)(UINT_PTR)h)) return {1, {}};
            size_t want = n == "Link" ? 2 : 3;
            if (CanAttach(h)) {
                registered[h] = n == "Link" ? KindLink : KindProgress;
                if (n == "Link") g_linkFunctions.insert(num(1));
            }
            return {d < want ? d : want, {}};
        }
        if (n == "InitProgress") {
            unsigned h = Canonical((unsigned)num(0));
            if (d && CanAttach(h)) registered[h] = KindProgress;
            return {d < 1 ? d : 1, {}};
        }
        *dialog = true;
        size_t want = n == "ShowWarningDlg" ? 3 : 4;
        return {d < want ? d : want, {}};
    }

    void Step(int index) {
        static const char* exportsAll[] = {"DllInitalize", "DllUnInitalize", "InitBkSkin",     "SetBtnSkin",
                                           "Link",         "InitProgress",   "SetProgressSkin", "ShowRuningDlg",
                                           "ShowVersionDlg", "ShowWarningDlg", "ShowDiskSpaceDlg"};
        // Dialogs are slow (a modal window each): call them less often.
        int pick = rng.Below(100);
        const char* name;
        if (pick < 4) name = exportsAll[7 + rng.Below(4)];
        else if (pick < 6) name = exportsAll[rng.Below(2)];
        else name = exportsAll[2 + rng.Below(5)];
        if (!host.Proc(name)) return;

        host.ClearStack();
        std::vector<Value> stack;
        int depth = rng.Below(6);
        for (int i = 0; i < depth; ++i) stack.push_back(RandomValue());
        // Sentinels below the arguments: an export may take them only where
        // the arguments run short, as it would take whatever a script left.
        // Now and then the stack is bare, down to empty.
        if (rng.Below(10)) {
            stack.push_back({"sentinel-1", 0});
            stack.push_back({"sentinel-2", 0});
        }
        std::vector<std::string> texts;
        for (const Value& v : stack) texts.push_back(v.text.substr(0, host.stringSize - 1));
        host.Args(texts);

        HWND callParent = rng.Chance(90) ? parent : (rng.Chance(50) ? nullptr : (dead.empty() ? nullptr : dead[0]));
        bool dialog;
        unsigned first = stack.empty() ? 0 : (unsigned)stack[0].number;
        std::string before = Describe(first);
        Expected expected = Model(name, stack, &dialog);
        static const int commands[] = {IDOK, IDCANCEL, 1003, 1007, 1008};
        g_answerer->command = commands[rng.Below(5)];
        int shownBefore = g_answerer->shown;
        long freedBefore = GlobalBlockCounter::freed, allocatedBefore = GlobalBlockCounter::allocated;

        if (getenv("POMEREL_FUZZ_TRACE")) fprintf(stderr, "call %d: %s, %d values; %s\n", index, name, depth, before.c_str());
        host.Call(name, callParent, rng.Chance(80) ? &extra : nullptr);
        if (n_is(name, "DllUnInitalize")) registered.clear();

        if (dialog) {
            bool shown = g_answerer->shown > shownBefore;
            bool ok = g_answerer->command == IDOK || g_answerer->command == 1007;
            if (shown) expected.pushed = {ok ? "OK" : "CANCEL"};
            else expected.pushed = {n_is(name, "ShowDiskSpaceDlg") ? "CLOSE" : "CANCEL"};
        }
        std::vector<std::string> want = expected.pushed;
        for (size_t i = expected.taken; i < texts.size(); ++i) want.push_back(texts[i]);
        ASSERT_EQ(host.Stack(), want) << "call " << index << ": " << name << " with " << depth << " values\n  before: "
                                      << before << "\n  after:  " << Describe(first);
        // Every entry taken was freed by the plug-in; every answer is one block.
        ASSERT_EQ(GlobalBlockCounter::freed - freedBefore, (long)expected.taken) << "call " << index << ": " << name;
        ASSERT_EQ(GlobalBlockCounter::allocated - allocatedBefore, (long)expected.pushed.size())
            << "call " << index << ": " << name;
        // A click runs the function its link was given, counted from 0, with no window.
        for (size_t i = 0; i < g_executedWindows.size(); ++i) {
            ASSERT_EQ(g_executedWindows[i], nullptr);
            ASSERT_TRUE(g_linkFunctions.count(g_executedPositions[i] + 1)) << g_executedPositions[i];
        }
    }

    static bool n_is(const char* a, const char* b) { return !lstrcmpA(a, b); }
};

void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

unsigned Flag(const char* name, unsigned fallback) {
    std::string prefix = std::string("--") + name + "=";
    for (const std::string& arg : ::testing::internal::GetArgvs())
        if (arg.compare(0, prefix.size(), prefix) == 0) return (unsigned)strtoul(arg.c_str() + prefix.size(), nullptr, 0);
    return fallback;
}

const char* kDocumentedLines[] = {
    "HookWndProc\xBE\xE4\xB1\xFA\xCE\xAA\xBF\xD5\xA3\xA1",  // HookWndProc句柄为空！
};

bool IsDocumentedLogLine(const std::string& line) {
    if (line == kDocumentedLines[0]) return true;
    // UIWndProc没有找到%d窗口
    const std::string head = "UIWndProc\xC3\xBB\xD3\xD0\xD5\xD2\xB5\xBD", tail = "\xB4\xB0\xBF\xDA";
    if (line.size() <= head.size() + tail.size() || line.compare(0, head.size(), head) != 0 ||
        line.compare(line.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    std::string number = line.substr(head.size(), line.size() - head.size() - tail.size());
    size_t start = number[0] == '-' ? 1 : 0;
    return number.size() > start && number.find_first_not_of("0123456789", start) == std::string::npos;
}

// The system keeps every window device context it ever made and makes one
// (three GDI objects) whenever more are in use at once than ever before:
// deeply nested paints do that late in a run. Taking many at once before the
// measure leaves enough free ones that only a leak can grow the count.
static void GrowDeviceContextCache() {
    HWND window = GetDesktopWindow();
    HDC dcs[48];
    for (HDC& dc : dcs) dc = GetDC(window);
    for (HDC dc : dcs)
        if (dc) ReleaseDC(window, dc);
}

TEST(RandomInput, EveryExportKeepsTheStackAndMemorySound) {
    setvbuf(stderr, nullptr, _IONBF, 0);
    unsigned seed = Flag("seed", GetTickCount() ^ GetCurrentProcessId());
    int count = (int)Flag("count", 16000);
    printf("random input: seed %u, %d calls (repeat with --seed=%u --count=%d)\n", seed, count, seed, count);
    RecordProperty("seed", (int)seed);
    InitCommonControls();
    TempDir dir;
    PluginHost host;
    ASSERT_NE(host.module, nullptr);
    GlobalBlockCounter blocks(host.module);
    DialogAnswerer answerer;
    g_answerer = &answerer;
    g_inputFilter = SetWindowsHookExA(WH_GETMESSAGE, DropDeviceInput, nullptr, GetCurrentThreadId());
    ASSERT_NE(g_inputFilter, nullptr);
    host.Call("DllInitalize");
    {
        // Warm up GDI+, the window classes and the dialog template once.
        Fuzzer warmup(seed ^ 0x5bd1e995, host, dir);
        warmup.Run(300);
        warmup.ShutDown();
    }
    host.Call("DllInitalize");
    size_t heapBefore = 0, heapAfter = 0;
    int gdiBefore = 0, gdiAfter = 0;
    std::vector<int> gdiSteps;
    {
        // Measured half-way and at the end, with the same windows alive, so
        // that what the platform makes once (caches, fonts) does not count:
        // a leak grows with the calls.
        Fuzzer fuzzer(seed, host, dir);
        fuzzer.Run(count / 2);
        host.ClearStack();
        // The plug-in keeps the images it decoded until the run ends: both
        // measurements follow an end of the run.
        fuzzer.ShutDown();
        host.Call("DllInitalize");
        Pump();
        GrowDeviceContextCache();
        heapBefore = HeapBytesInUse();
        gdiBefore = GdiObjectCount();
        int done = count / 2, last = gdiBefore;
        for (int part = 1; part <= 4; ++part) {
            int until = count / 2 + (count - count / 2) * part / 4;
            fuzzer.Run(until - done);
            done = until;
            Pump();
            int now = GdiObjectCount();
            gdiSteps.push_back(now - last);
            last = now;
        }
        host.ClearStack();
        fuzzer.ShutDown();
        host.Call("DllInitalize");
        Pump();
        heapAfter = HeapBytesInUse();
        gdiAfter = GdiObjectCount();
        fuzzer.ShutDown();
    }
    printf("heap in use: %u -> %u bytes; GDI objects: %d -> %d (by quarters +%d +%d +%d +%d); script functions run: %d; "
           "links made: %u; controls destroyed by their own click: %d\n",
           (unsigned)heapBefore, (unsigned)heapAfter, gdiBefore, gdiAfter, gdiSteps[0], gdiSteps[1], gdiSteps[2],
           gdiSteps[3], g_executed, (unsigned)g_linkFunctions.size(), g_destroyedInsideCount);
    // A leak grows with the calls; the device-context cache was grown first.
    EXPECT_LE(gdiAfter, gdiBefore + 2);
    // Losing as little as one small block per call would show.
    EXPECT_LT((long)heapAfter - (long)heapBefore, 64 * 1024);

    std::string log = dir.Read("dumpfile.txt");
    size_t lines = 0, pos = 0;
    while (pos < log.size()) {
        size_t end = log.find("\r\n", pos);
        ASSERT_NE(end, std::string::npos) << "log line without CRLF at " << pos;
        std::string line = log.substr(pos, end - pos);
        ASSERT_TRUE(IsDocumentedLogLine(line)) << "unexpected log line: " << line;
        ++lines;
        pos = end + 2;
    }
    printf("log lines: %u\n", (unsigned)lines);
    UnhookWindowsHookEx(g_inputFilter);
}

}  // namespace
