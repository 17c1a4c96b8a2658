// Every kind of skin, every input that reaches it, and every message that
// runs other code while the skin handles that input: the window is destroyed
// inside that message, by the procedure it had before the skin, by one put
// over the skin, by its parent, or by the link's script function. A dry run
// of each input lists what each of them gets (the procedure over the skin:
// only what comes while the skin is inside another message); then one case
// destroys the window at each of those. Nothing may fault (against the
// builds whose freed memory faults at once, any later use of the object
// does), the log stays empty, the plug-in holds no block more and the thread
// no window more than before, and the stack holds what the export left.
// A kind's cases run in a child process, so that a fault fails its case and
// the rest go on in a new child.
//   POMEREL_TABLE_TRACE=1 lists every case with its result.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <stdio.h>
#include <stdlib.h>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "support/ImageFiles.h"
#include "support/ImportHook.h"
#include "support/PluginHost.h"
#include "support/SecondThread.h"
#include "support/TempDir.h"
#include "support/TestWindows.h"

namespace {

// Who destroys the window.
enum Position { Previous, Later, Parent, Script };
const char* const kPositionNames[] = {"previous procedure", "later procedure", "parent", "script"};
const UINT kScriptCall = 0x10000;  // not a message: a run of the link's function

// The n-th time a message reached the destroyer in a step of the input.
struct Event {
    UINT message;
    int step;
    int occurrence;
};

struct Input {
    const char* name;
    std::vector<void (*)()> steps;
};

struct Kind {
    const char* name;
    const char* exportName;
    HWND (*make)();          // the window to skin; null: a control of the dialog the export shows
    int dialogControl;
    bool isInstaller;        // the window is also the installer window the export is handed
    std::vector<const char*> args;  // kWindow: the window; "*.bmp": a file of the test folder
    const char* answers;     // what the export may push, "|"-separated; "": nothing
    std::vector<const Input*> inputs;
    std::vector<Position> positions;
};

const char* const kWindow = "<window>";

// The case running.
struct Run {
    const Kind* kind = nullptr;
    Position position = Previous;
    bool discovering = true;
    Event target = {};
    bool fired = false;
    int step = -1;  // -1: outside the input
    std::map<std::pair<UINT, int>, int> seen;
    std::vector<Event> events;
    HWND victim = nullptr, parent = nullptr, dialog = nullptr, other = nullptr;
    WNDPROC beneath = nullptr, skin = nullptr;
    int nesting = 0;  // messages the procedure over the skin is inside
} g;

// The fixture's windows, alive for the whole child, and the plug-in.
HWND g_installer, g_page, g_back, g_driver;
HMODULE g_plugin;
// The export's values for the case's window (the export again as an input).
std::vector<std::string> g_args;

bool Hit(Position at, UINT message) {
    if (at != g.position || g.step < 0 || message == WM_DESTROY || message == WM_NCDESTROY ||
        message == WM_PARENTNOTIFY)
        return false;
    int occurrence = ++g.seen[{message, g.step}];
    if (g.discovering) {
        g.events.push_back({message, g.step, occurrence});
        return false;
    }
    if (g.fired || message != g.target.message || g.step != g.target.step || occurrence != g.target.occurrence)
        return false;
    g.fired = true;
    DestroyWindow(g.victim);
    return true;
}

WNDPROC Subclass(HWND window, WNDPROC procedure) {
    return (WNDPROC)SetWindowLongA(window, GWL_WNDPROC, (LONG)procedure);
}

LRESULT CALLBACK BeneathProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd == g.victim && Hit(Previous, message)) return 0;
    return CallWindowProcA(g.beneath, hwnd, message, wParam, lParam);
}

LRESULT CALLBACK OverProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd == g.victim && g.nesting && Hit(Later, message)) return 0;
    ++g.nesting;
    LRESULT result = CallWindowProcA(g.skin, hwnd, message, wParam, lParam);
    --g.nesting;
    return result;
}

// The installer window and the pages.
LRESULT CALLBACK PageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd == g.parent && Hit(Parent, message)) return 0;
    // The system's move loop would wait for a real button release.
    if (message == WM_NCLBUTTONDOWN) return 0;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

int __stdcall RunScript(int, HWND) {
    Hit(Script, kScriptCall);
    return 0;
}

const char* const kPageClass = "PomerelTablePage";

HWND MakeButton() { return MakeChild(g_page, "BUTTON", "&Next", WS_TABSTOP | BS_PUSHBUTTON, 10, 10, 85, 27); }
HWND MakeLink() { return MakeChild(g_page, "STATIC", "&Visit", SS_NOTIFY, 10, 50, 80, 16); }
HWND MakeCheck() { return MakeChild(g_page, "BUTTON", "&Agree", WS_TABSTOP | BS_AUTOCHECKBOX, 10, 50, 120, 20); }
HWND MakeText() { return MakeChild(g_page, "STATIC", "Some text", 0, 10, 50, 120, 20); }
HWND MakeBar() { return MakeChild(g_page, PROGRESS_CLASSA, "", 0, 10, 80, 200, 24); }
HWND MakePage() { return MakeChild(g_installer, kPageClass, "", 0, 0, 130, 300, 100); }
HWND MakeTop(int x, int y, int width, int height) {
    return CreateWindowExA(0, kPageClass, "Setup", WS_POPUP | WS_VISIBLE, x, y, width, height, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}
HWND MakeInstaller() { return MakeTop(440, 20, 200, 150); }

// The inputs, as the installer's windows get them.
HWND V() { return g.victim; }
void Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) { SendMessageA(g.victim, message, wParam, lParam); }
// A key as a message loop hands it on: in a dialog through the dialog manager.
void Key(UINT message, WPARAM key) {
    MSG msg = {g.victim, message, key, 1, (DWORD)GetMessageTime(), {0, 0}};
    if (!g.dialog || !IsDialogMessageA(g.dialog, &msg)) DispatchMessageA(&msg);
}

const Input kPaint = {"paint", {[] { InvalidateRect(V(), nullptr, TRUE), UpdateWindow(V()); }}};
const Input kHover = {"hover", {[] { Send(WM_MOUSEMOVE, 0, MAKELPARAM(3, 3)); }, [] { Send(WM_MOUSELEAVE); }}};
const Input kClick = {"press and release",
                      {[] { Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3)); },
                       [] { Send(WM_LBUTTONUP, 0, MAKELPARAM(3, 3)); }}};
const Input kBmClick = {"BM_CLICK", {[] { Send(BM_CLICK); }}};
const Input kSpace = {"Space",
                      {[] { Key(WM_KEYDOWN, VK_SPACE); }, [] { Key(WM_CHAR, ' '); }, [] { Key(WM_KEYUP, VK_SPACE); }}};
const Input kEnter = {"Enter",
                      {[] { Key(WM_KEYDOWN, VK_RETURN); }, [] { Key(WM_CHAR, '\r'); }, [] { Key(WM_KEYUP, VK_RETURN); }}};
const Input kTab = {"Tab", {[] { Key(WM_KEYDOWN, VK_TAB); }, [] { Key(WM_KEYUP, VK_TAB); }}};
const Input kFocus = {"focus in and out", {[] { SetFocus(V()); }, [] { SetFocus(g.other); }}};
const Input kText = {"text change", {[] { SetWindowTextA(V(), "&Install"); }}};
const Input kEnable = {"disable and enable", {[] { EnableWindow(V(), FALSE); }, [] { EnableWindow(V(), TRUE); }}};
const Input kState = {"BM_SETSTATE", {[] { Send(BM_SETSTATE, 1); }, [] { Send(BM_SETSTATE, 0); }}};
const Input kStyle = {"BM_SETSTYLE", {[] { Send(BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE); }}};
const Input kCues = {"keyboard cues shown",
                     {[] { Send(WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL | UISF_HIDEFOCUS)); }}};
const Input kProgress = {"progress messages",
                         {[] { Send(PBM_SETRANGE32, 0, 200); }, [] { Send(PBM_SETPOS, 50); },
                          [] { Send(PBM_SETRANGE, 0, MAKELPARAM(0, 30000)); }, [] { Send(PBM_DELTAPOS, 10); },
                          [] { Send(PBM_STEPIT); }}};

// The export once more on the skinned window, as a script calls it: from
// the page's own functions, or from a section while this thread takes the
// window's messages. Its answer goes.
void CallAgain(PluginHost& host) {
    size_t before = host.Stack().size();
    for (size_t i = g_args.size(); i-- > 0;) host.Push(g_args[i]);
    host.Call(g.kind->exportName, g_installer);
    if (host.Stack().size() > before) host.Pop();
}
PluginHost* g_host;
const Input kAgain = {"the export again", {[] { CallAgain(*g_host); }}};
const Input kAgainFromSection = {"the export again from a section", {[] {
                                     RunOnSecondThread([] {
                                         PluginHost install;
                                         CallAgain(install);
                                     });
                                 }}};

const std::vector<const char*> kDialogArgs = {"back.bmp", "Setup", "Another version", "Remove it?"};

// The table: every kind of skin with the inputs that reach it and who may
// destroy its window.
const Kind kKinds[] = {
    {"Background", "InitBkSkin", MakePage, 0, false, {kWindow, "back.bmp"}, "sucess",
     {&kPaint, &kClick, &kHover}, {Previous, Later, Parent}},
    {"BackgroundWithoutImage", "InitBkSkin", MakePage, 0, false, {kWindow, "missing.bmp"}, "sucess",
     {&kPaint, &kClick}, {Previous, Later, Parent}},
    {"InstallerBackground", "InitBkSkin", MakeInstaller, 0, true, {kWindow, "back.bmp"}, "sucess",
     {&kPaint, &kClick, &kHover}, {Previous, Later}},
    {"Button", "SetBtnSkin", MakeButton, 0, false, {kWindow, "sprite.bmp"}, "",
     {&kPaint, &kHover, &kClick, &kBmClick, &kSpace, &kEnter, &kFocus, &kText, &kEnable, &kState, &kStyle, &kCues},
     {Previous, Later, Parent}},
    {"Link", "Link", MakeLink, 0, false, {kWindow, "7"}, "",
     {&kPaint, &kHover, &kClick, &kSpace, &kFocus, &kText, &kEnable, &kCues}, {Previous, Later, Parent, Script}},
    {"Transparent", "SetTransparent", MakeCheck, 0, false, {kWindow, "C00000"}, "sucess",
     {&kPaint, &kAgain, &kAgainFromSection}, {Previous, Later, Parent}},
    {"TransparentText", "SetTransparent", MakeText, 0, false, {kWindow, "C00000"}, "sucess",
     {&kPaint, &kAgain, &kAgainFromSection}, {Previous, Later, Parent}},
    {"CheckStrip", "SetCheckSkin", MakeCheck, 0, false, {kWindow, "strip.bmp", "C00000"}, "sucess",
     {&kPaint, &kAgain, &kAgainFromSection}, {Previous, Later, Parent}},
    {"Progress", "InitProgress", MakeBar, 0, false, {kWindow}, "", {&kPaint, &kProgress, &kHover, &kEnable},
     {Previous, Later, Parent}},
    {"ProgressImages", "SetProgressSkin", MakeBar, 0, false, {kWindow, "fill.bmp", "track.bmp"}, "",
     {&kPaint, &kProgress, &kHover, &kEnable}, {Previous, Later, Parent}},
    // The button's class again: only what a dialog adds (its own images, the
    // dialog manager's keys), for each dialog takes a fifth of a second.
    {"DialogButton", "ShowVersionDlg", nullptr, 1007, false, kDialogArgs, "OK|CANCEL", {&kPaint, &kEnter, &kTab},
     {Previous, Later}},
    {"DialogLabel", "ShowVersionDlg", nullptr, 1006, false, kDialogArgs, "OK|CANCEL", {&kPaint, &kText, &kCues},
     {Previous, Later}},
};

std::string MessageName(UINT message) {
    static const std::map<UINT, const char*> names = {
#define NAME(m) {m, #m}
        NAME(WM_SETFOCUS), NAME(WM_KILLFOCUS), NAME(WM_ENABLE), NAME(WM_SETTEXT), NAME(WM_GETTEXT),
        NAME(WM_GETTEXTLENGTH), NAME(WM_PAINT), NAME(WM_ERASEBKGND), NAME(WM_SHOWWINDOW), NAME(WM_CANCELMODE),
        NAME(WM_SETCURSOR), NAME(WM_GETFONT), NAME(WM_WINDOWPOSCHANGING), NAME(WM_WINDOWPOSCHANGED),
        NAME(WM_STYLECHANGING), NAME(WM_STYLECHANGED), NAME(WM_GETDLGCODE), NAME(WM_NCHITTEST), NAME(WM_NCPAINT),
        NAME(WM_NCACTIVATE), NAME(WM_NCLBUTTONDOWN), NAME(WM_KEYDOWN), NAME(WM_KEYUP), NAME(WM_CHAR),
        NAME(WM_COMMAND), NAME(WM_UPDATEUISTATE), NAME(WM_CHANGEUISTATE), NAME(WM_QUERYUISTATE),
        NAME(WM_CTLCOLORBTN), NAME(WM_CTLCOLORSTATIC), NAME(WM_MOUSEMOVE), NAME(WM_LBUTTONDOWN),
        NAME(WM_LBUTTONUP), NAME(WM_CAPTURECHANGED), NAME(WM_MOUSELEAVE), NAME(WM_IME_SETCONTEXT),
        NAME(WM_IME_NOTIFY), NAME(BM_GETSTATE), NAME(BM_SETSTATE), NAME(BM_SETSTYLE), NAME(BM_CLICK),
        NAME(PBM_SETRANGE), NAME(PBM_SETPOS), NAME(PBM_DELTAPOS), NAME(PBM_SETSTEP), NAME(PBM_STEPIT),
        NAME(PBM_SETRANGE32), NAME(PBM_GETRANGE), NAME(PBM_GETPOS), NAME(WM_ACTIVATE), NAME(WM_MOUSEACTIVATE),
        NAME(WM_ACTIVATEAPP), NAME(WM_SYNCPAINT), NAME(WM_PRINTCLIENT), NAME(WM_NOTIFY), NAME(WM_DRAWITEM),
        {kScriptCall, "the script function"},
#undef NAME
    };
    auto it = names.find(message);
    if (it != names.end()) return it->second;
    char text[16];
    sprintf(text, "0x%04X", message);
    return text;
}

// The plug-in's own live blocks: its heap blocks, and in the builds whose
// freed memory faults the pages each block has to itself.
std::set<void*> g_blocks;
LPVOID WINAPI CountHeapAlloc(HANDLE heap, DWORD flags, SIZE_T size) {
    void* block = HeapAlloc(heap, flags, size);
    if (block) g_blocks.insert(block);
    return block;
}
BOOL WINAPI CountHeapFree(HANDLE heap, DWORD flags, LPVOID block) {
    g_blocks.erase(block);
    return HeapFree(heap, flags, block);
}
LPVOID WINAPI CountVirtualAlloc(LPVOID at, SIZE_T size, DWORD type, DWORD protect) {
    void* block = VirtualAlloc(at, size, type, protect);
    if (block && (type & MEM_COMMIT)) g_blocks.insert(block);
    return block;
}
BOOL WINAPI CountVirtualFree(LPVOID at, SIZE_T size, DWORD type) {
    if (type & MEM_DECOMMIT) g_blocks.erase(at);
    return VirtualFree(at, size, type);
}

BOOL CALLBACK CountOne(HWND, LPARAM count) {
    ++*(int*)count;
    return TRUE;
}
BOOL CALLBACK CountWithChildren(HWND window, LPARAM count) {
    ++*(int*)count;
    EnumChildWindows(window, CountOne, count);
    return TRUE;
}
int ThreadWindows() {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountWithChildren, (LPARAM)&count);
    return count;
}

void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// Each step, then what it left in the queue (a leave notification, a paint).
void RunSteps(const Input& input) {
    for (size_t i = 0; i < input.steps.size(); ++i) {
        g.step = (int)i;
        input.steps[i]();
        Pump();
    }
    g.step = -1;
}

const Input* g_input;
const UINT kDrive = WM_APP + 1;

// A dialog runs its own loop: the input comes through it, by a window of
// this thread that the loop dispatches to.
LRESULT CALLBACK DriverProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kDrive) return DefWindowProcA(hwnd, message, wParam, lParam);
    RunSteps(*g_input);
    if (IsWindow(g.dialog)) EndDialog(g.dialog, IDCANCEL);
    return 0;
}

// The dialog's control gets the procedure beneath the skin before the dialog
// skins it, and the one over it after.
LRESULT CALLBACK BeforeInit(int code, WPARAM wParam, LPARAM lParam) {
    CWPSTRUCT* m = (CWPSTRUCT*)lParam;
    if (code == HC_ACTION && m->message == WM_INITDIALOG && !g.dialog) {
        g.dialog = m->hwnd;
        g.victim = GetDlgItem(m->hwnd, g.kind->dialogControl);
        g.other = GetDlgItem(m->hwnd, 1008);
        g.beneath = Subclass(g.victim, BeneathProc);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
LRESULT CALLBACK AfterInit(int code, WPARAM wParam, LPARAM lParam) {
    CWPRETSTRUCT* m = (CWPRETSTRUCT*)lParam;
    if (code == HC_ACTION && m->message == WM_INITDIALOG && m->hwnd == g.dialog) {
        if (g.position == Later) g.skin = Subclass(g.victim, OverProc);
        PostMessageA(g_driver, kDrive, 0, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The real keyboard and mouse of the shared display must not reach these
// windows: the table's input is sent, never queued.
HHOOK g_inputFilter;
LRESULT CALLBACK DropDeviceInput(int code, WPARAM wParam, LPARAM lParam) {
    MSG* msg = (MSG*)lParam;
    UINT m = msg->message;
    if (code == HC_ACTION && ((m >= WM_KEYFIRST && m <= WM_KEYLAST) || (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) ||
                              (m >= WM_NCMOUSEMOVE && m <= WM_NCXBUTTONDBLCLK)))
        msg->message = WM_NULL;
    return CallNextHookEx(g_inputFilter, code, wParam, lParam);
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t at = 0;
    for (size_t end; (end = text.find(separator, at)) != std::string::npos; at = end + 1)
        parts.push_back(text.substr(at, end - at));
    parts.push_back(text.substr(at));
    return parts;
}

bool IsOneOf(const std::string& text, const char* choices) {
    for (const std::string& choice : Split(choices, '|'))
        if (text == choice) return true;
    return false;
}

std::string Quoted(const std::vector<std::string>& stack) {
    std::string text;
    for (const std::string& entry : stack) text += " \"" + entry + "\"";
    return text;
}

// The child: runs the cases of one kind and reports each on its output.
class Child {
public:
    explicit Child(const Kind& kind_) : kind(kind_) {
        extra.ExecuteCodeSegment = RunScript;
        InitCommonControls();
        const COLORREF frames[5] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 180), RGB(120, 120, 0), RGB(0, 110, 110)};
        dir.Write("sprite.bmp", SpriteBmp(85, 27, frames));
        WriteSolidBmp(dir.File("back.bmp"), 64, 64, RGB(40, 90, 160));
        WriteSolidBmp(dir.File("fill.bmp"), 20, 8, RGB(0, 160, 0));
        WriteSolidBmp(dir.File("track.bmp"), 20, 8, RGB(90, 90, 90));
        WriteSolidBmp(dir.File("strip.bmp"), 13, 8 * 13, RGB(200, 120, 0));
        WNDCLASSA wc = {};
        wc.lpfnWndProc = PageProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
        wc.lpszClassName = kPageClass;
        RegisterClassA(&wc);
        wc.lpfnWndProc = DriverProc;
        wc.lpszClassName = "PomerelTableDriver";
        RegisterClassA(&wc);
        // Away from every window of the table: no hover but the table's own.
        SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 4, GetSystemMetrics(SM_CYSCREEN) - 4);
        g_installer = MakeTop(20, 20, 400, 300);
        g_page = MakeChild(g_installer, kPageClass, "", 0, 0, 0, 400, 120, 101);
        g_back = MakeChild(g_page, "BUTTON", "< &Back", WS_TABSTOP | BS_PUSHBUTTON, 200, 10, 85, 27, 102);
        g_driver = CreateWindowA("PomerelTableDriver", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        g_inputFilter = SetWindowsHookExA(WH_GETMESSAGE, DropDeviceInput, nullptr, GetCurrentThreadId());
        HookImport(host.module, "kernel32.dll", "HeapAlloc", (void*)CountHeapAlloc);
        HookImport(host.module, "kernel32.dll", "HeapFree", (void*)CountHeapFree);
        HookImport(host.module, "kernel32.dll", "VirtualAlloc", (void*)CountVirtualAlloc);
        HookImport(host.module, "kernel32.dll", "VirtualFree", (void*)CountVirtualFree);
        g_plugin = host.module;
        g_host = &host;
        host.Call("DllInitalize");
    }

    // From case `first` of group `group` on; a group is one input of the kind
    // with one destroyer, and its case 0 the dry run that lists the others.
    void RunFrom(int group, int first) {
        // The plug-in keeps what it decoded for the run: one uncounted case
        // first, so that every counted one starts with its images kept.
        if (!kind.inputs.empty() && !kind.positions.empty()) {
            std::vector<Event> ignored;
            RunCase(*kind.inputs[0], kind.positions[0], nullptr, &ignored);
        }
        int index = -1;
        for (const Input* input : kind.inputs)
            for (Position position : kind.positions) {
                if (++index < group) continue;
                // A resumed group runs its dry run again for its list, and
                // has reported it already.
                bool resumed = index == group && first > 0;
                std::vector<Event> events;
                Start(resumed ? "again" : "start", index, 0, CaseName(*input, position, nullptr));
                std::string problems = RunCase(*input, position, nullptr, &events);
                if (!resumed) Result(problems);
                for (size_t i = resumed ? first - 1 : 0; i < events.size(); ++i) {
                    Start("start", index, (int)i + 1, CaseName(*input, position, &events[i]));
                    Result(RunCase(*input, position, &events[i], nullptr));
                }
            }
        printf("@@ end\n");
        fflush(stdout);
    }

private:
    const Kind& kind;
    TempDir dir;
    PluginHost host;
    ExtraParameters extra = {};

    std::string CaseName(const Input& input, Position position, const Event* event) {
        std::string name = std::string(kind.name) + ", " + input.name + ", " + kPositionNames[position] + ": ";
        if (!event) return name + "nothing destroyed";
        char where[64];
        sprintf(where, " in step %d, #%d", event->step + 1, event->occurrence);
        return name + MessageName(event->message) + where;
    }

    // Written before the case, so that the parent knows which one faulted;
    // "again" for a dry run that has its result already.
    void Start(const char* how, int group, int index, const std::string& name) {
        printf("@@ %s %d %d %s\n", how, group, index, name.c_str());
        fflush(stdout);
    }
    void Result(const std::string& problems) {
        printf("@@ %s\n", problems.empty() ? "pass" : "fail");
        for (const std::string& line : Split(problems, '\n'))
            if (!line.empty()) printf("@@ detail %s\n", line.c_str());
        fflush(stdout);
    }

    std::string Arg(const char* arg) {
        std::string text = arg;
        if (text == kWindow) return HandleText(g.victim);
        if (text.size() > 4 && text.compare(text.size() - 4, 4, ".bmp") == 0) return dir.File(arg);
        return text;
    }

    // One case; what went wrong, "" for nothing. A dry run (no target)
    // lists the events instead.
    std::string RunCase(const Input& input, Position position, const Event* target, std::vector<Event>* events) {
        SetActiveWindow(g_installer);
        SetFocus(g_back);
        Pump();
        g = Run();
        g.kind = &kind;
        g.position = position;
        g.discovering = target == nullptr;
        if (target) g.target = *target;
        g.other = g_back;
        g_input = &input;
        int windows = ThreadWindows();
        size_t blocks = g_blocks.size();
        std::string problems;

        host.ClearStack();
        host.Args({"below-1", "below-2"});
        HHOOK before = nullptr, after = nullptr;
        if (kind.make) {
            g.victim = kind.make();
            g.parent = GetParent(g.victim);
            g.beneath = Subclass(g.victim, BeneathProc);
        } else {
            before = SetWindowsHookExA(WH_CALLWNDPROC, BeforeInit, nullptr, GetCurrentThreadId());
            after = SetWindowsHookExA(WH_CALLWNDPROCRET, AfterInit, nullptr, GetCurrentThreadId());
        }
        g_args.clear();
        for (const char* arg : kind.args) g_args.push_back(Arg(arg));
        for (size_t i = g_args.size(); i-- > 0;) host.Push(g_args[i]);
        host.Call(kind.exportName, kind.isInstaller ? g.victim : g_installer, &extra);
        if (kind.make && position == Later) g.skin = Subclass(g.victim, OverProc);
        // The export's answer, if it gives one, over what was there before.
        std::vector<std::string> stack = host.Stack();
        bool answered = !*kind.answers ? stack.size() == 2
                                       : stack.size() == 3 && IsOneOf(stack[0], kind.answers);
        if (!answered || stack.size() < 2 || stack[stack.size() - 2] != "below-1")
            problems += "stack after " + std::string(kind.exportName) + ":" + Quoted(stack) + "\n";
        else if (*kind.answers)
            host.Pop();
        if (kind.make) RunSteps(input);
        if (before) UnhookWindowsHookEx(before);
        if (after) UnhookWindowsHookEx(after);
        if (!kind.make && !g.dialog) problems += "the dialog never showed\n";

        if (target && !g.fired) problems += "the destroyer never got its message: the window was not destroyed\n";
        if (IsWindow(g.victim)) DestroyWindow(g.victim);
        Pump();
        if (host.Stack() != std::vector<std::string>{"below-1", "below-2"})
            problems += "stack after the input:" + Quoted(host.Stack()) + "\n";
        if (ThreadWindows() != windows) problems += "windows of the thread: " + std::to_string(windows) + " before, " +
                                                    std::to_string(ThreadWindows()) + " after\n";
        if (g_blocks.size() != blocks)
            problems += "the plug-in's blocks: " + std::to_string(blocks) + " before, " +
                        std::to_string(g_blocks.size()) + " after\n";
        std::string log = dir.Read("dumpfile.txt");
        if (!log.empty()) {
            problems += "log: " + log;
            DeleteFileA(dir.File("dumpfile.txt").c_str());
        }
        if (events) *events = g.events;
        g = Run();
        return problems;
    }
};

// A fault in the plug-in is never handled (it has no handlers): report it at
// its first chance. Anything else that is not handled ends up here too.
void ReportFault(EXCEPTION_POINTERS* info) {
    EXCEPTION_RECORD* record = info->ExceptionRecord;
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       (LPCSTR)record->ExceptionAddress, &module);
    char name[MAX_PATH] = "?";
    if (module) GetModuleFileNameA(module, name, sizeof(name));
    const char* base = strrchr(name, '\\') ? strrchr(name, '\\') + 1 : name;
    char text[512];
    int n = wsprintfA(text, "@@ fault exception 0x%08lX at %s+0x%lX", record->ExceptionCode, base,
                      (unsigned long)((char*)record->ExceptionAddress - (char*)module));
    if (record->ExceptionCode == EXCEPTION_ACCESS_VIOLATION && record->NumberParameters >= 2)
        n += wsprintfA(text + n, ", %s of 0x%08lX", record->ExceptionInformation[0] ? "write" : "read",
                       (unsigned long)record->ExceptionInformation[1]);
    // The plug-in's return addresses on the stack, innermost first.
    MEMORY_BASIC_INFORMATION region;
    if (g_plugin && VirtualQuery((void*)info->ContextRecord->Esp, &region, sizeof(region))) {
        IMAGE_NT_HEADERS* nt = (IMAGE_NT_HEADERS*)((char*)g_plugin + ((IMAGE_DOS_HEADER*)g_plugin)->e_lfanew);
        DWORD size = nt->OptionalHeader.SizeOfImage;
        int shown = 0;
        n += wsprintfA(text + n, "; plug-in frames:");
        for (DWORD* p = (DWORD*)info->ContextRecord->Esp;
             (char*)p < (char*)region.BaseAddress + region.RegionSize && shown < 8 && n < 440; ++p)
            if (*p - (DWORD)g_plugin < size) {
                n += wsprintfA(text + n, " +0x%lX", *p - (DWORD)g_plugin);
                ++shown;
            }
    }
    text[n++] = '\n';
    DWORD written;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, n, &written, nullptr);
    TerminateProcess(GetCurrentProcess(), 3);
}
LONG CALLBACK FirstChance(EXCEPTION_POINTERS* info) {
    void* at = info->ExceptionRecord->ExceptionAddress;
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       (LPCSTR)at, &module);
    if (module && module == g_plugin) ReportFault(info);
    return EXCEPTION_CONTINUE_SEARCH;
}
LONG CALLBACK Unhandled(EXCEPTION_POINTERS* info) {
    ReportFault(info);
    return EXCEPTION_EXECUTE_HANDLER;
}

struct Outcome {
    std::string name, result;
    std::vector<std::string> details;
};

// Runs children until every case of the kind has a result.
std::vector<Outcome> RunChildren(const char* test) {
    TempDir out;
    char exe[MAX_PATH];
    GetModuleFileNameA(nullptr, exe, sizeof(exe));
    std::string command = std::string("\"") + exe + "\" --gtest_filter=" + test;
    std::vector<Outcome> outcomes;
    int group = 0, first = 0;
    for (int child = 0; child < 500; ++child) {
        char resume[32];
        sprintf(resume, "%d %d", group, first);
        SetEnvironmentVariableA("POMEREL_TABLE_RESUME", resume);
        std::string file = out.File("child.txt");
        SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
        HANDLE output = CreateFileA(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                    CREATE_ALWAYS, 0, nullptr);
        STARTUPINFOA start = {sizeof(start)};
        start.dwFlags = STARTF_USESTDHANDLES;
        start.hStdOutput = start.hStdError = output;
        start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        PROCESS_INFORMATION process = {};
        std::vector<char> line(command.begin(), command.end());
        line.push_back(0);
        BOOL started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start,
                                      &process);
        SetEnvironmentVariableA("POMEREL_TABLE_RESUME", nullptr);
        CloseHandle(output);
        if (!started) {
            ADD_FAILURE() << "cannot start " << command << ": error " << GetLastError();
            break;
        }
        // A child that stops reporting has hung in a case.
        size_t size = 0;
        DWORD quiet = 0, code = 0;
        while (WaitForSingleObject(process.hProcess, 1000) == WAIT_TIMEOUT) {
            size_t now = ReadFileBytes(file).size();
            quiet = now == size ? quiet + 1 : 0;
            size = now;
            if (quiet >= 30) {
                TerminateProcess(process.hProcess, 4);
                WaitForSingleObject(process.hProcess, 5000);
                break;
            }
        }
        GetExitCodeProcess(process.hProcess, &code);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);

        // The case that started and has no result faulted or hung.
        bool ended = false, open = false;
        int running = 0, index = 0;
        std::string fault, again;
        for (std::string l : Split(ReadFileBytes(file), '\n')) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            if (l.compare(0, 3, "@@ ") != 0) continue;
            l = l.substr(3);
            int used = 0;
            if (sscanf(l.c_str(), "start %d %d %n", &running, &index, &used) == 2 && used) {
                outcomes.push_back({l.substr(used), "", {}});
                open = true;
                again.clear();
            } else if (sscanf(l.c_str(), "again %d %d %n", &running, &index, &used) == 2 && used) {
                again = l.substr(used);
                open = true;
            } else if (l == "pass" || l == "fail") {
                outcomes.back().result = l == "pass" ? "pass" : "FAIL";
                open = false;
            } else if (l.compare(0, 7, "detail ") == 0) {
                outcomes.back().details.push_back(l.substr(7));
            } else if (l.compare(0, 6, "fault ") == 0) {
                fault = l.substr(6);
            } else if (l == "end") {
                ended = true;
            }
        }
        if (ended) break;
        std::string reason = !fault.empty()  ? fault
                             : quiet >= 30   ? "hung: no report for 30 s"
                                             : "the child ended with exit code " + std::to_string(code);
        if (!open) {
            ADD_FAILURE() << "the child stopped outside a case: " << reason << "\n" << ReadFileBytes(file);
            break;
        }
        if (!again.empty()) outcomes.push_back({again, "", {}});
        outcomes.back().result = "FAULT";
        outcomes.back().details.push_back(reason);
        // A fault in a dry run leaves its group without a list of cases.
        group = index ? running : running + 1;
        first = index ? index + 1 : 0;
    }
    return outcomes;
}

// One test per kind of skin, named by it.
class DestroyedInMessage : public ::testing::Test {
public:
    explicit DestroyedInMessage(const Kind& kind_) : kind(kind_) {}
    void TestBody() override;

private:
    const Kind& kind;
};

void DestroyedInMessage::TestBody() {
    if (const char* resume = getenv("POMEREL_TABLE_RESUME")) {
        int group = 0, first = 0;
        sscanf(resume, "%d %d", &group, &first);
        AddVectoredExceptionHandler(1, FirstChance);
        SetUnhandledExceptionFilter(Unhandled);
        Child(kind).RunFrom(group, first);
        ExitProcess(0);
    }
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    DWORD began = GetTickCount();
    std::vector<Outcome> outcomes = RunChildren(name.c_str());
    int failed = 0;
    bool trace = getenv("POMEREL_TABLE_TRACE") != nullptr;
    for (const Outcome& o : outcomes) {
        bool pass = o.result == "pass";
        failed += !pass;
        if (trace) {
            printf("%-5s  %s\n", o.result.c_str(), o.name.c_str());
            for (const std::string& d : o.details) printf("         %s\n", d.c_str());
        } else if (!pass) {
            std::string details;
            for (const std::string& d : o.details) details += "\n  " + d;
            ADD_FAILURE() << o.result << " " << o.name << details;
        }
    }
    printf("%s: %u cases, %d failed, %.1f s\n", kind.name, (unsigned)outcomes.size(), failed,
           (GetTickCount() - began) / 1000.0);
    EXPECT_GT(outcomes.size(), kind.inputs.size() * kind.positions.size());
}

const bool kRegistered = [] {
    for (const Kind& kind : kKinds)
        ::testing::RegisterTest("DestroyedInMessage", kind.name, nullptr, nullptr, __FILE__, __LINE__,
                                [&kind]() -> ::testing::Test* { return new DestroyedInMessage(kind); });
    return true;
}();

}  // namespace
