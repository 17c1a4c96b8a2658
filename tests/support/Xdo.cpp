#include "support/Xdo.h"
#include <cstdio>
#include <cstdlib>
#include <vector>
#include "support/WaitUntil.h"

// `output`, when given, takes the child's standard output.
static HANDLE Start(const std::string& args, HANDLE output = nullptr) {
    std::string command = "/usr/bin/xdotool " + args;
    std::vector<char> line(command.begin(), command.end());
    line.push_back(0);
    // Given no handles of its own, the Unix child takes this process's
    // output with it and the test's own report is lost.
    SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
    HANDLE null = CreateFileA("NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                              OPEN_EXISTING, 0, nullptr);
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = si.hStdOutput = si.hStdError = null;
    if (output) si.hStdOutput = output;
    PROCESS_INFORMATION pi;
    BOOL started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
    if (null != INVALID_HANDLE_VALUE) CloseHandle(null);
    if (!started) return nullptr;
    CloseHandle(pi.hThread);
    return pi.hProcess;
}

void PumpFor(int ms) {
    DWORD end = GetTickCount() + ms;
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        int left = (int)(end - GetTickCount());
        if (left <= 0) break;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, left, QS_ALLINPUT);
    }
}

static void WaitForExit(HANDLE process) {
    if (!process) return;
    while (MsgWaitForMultipleObjects(1, &process, FALSE, 10000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) PumpFor(0);
    CloseHandle(process);
}

void Xdo(const std::string& args) { WaitForExit(Start(args)); }

HANDLE XdoAsync(const std::string& args) { return Start(args); }

std::string XdoOutput(const std::string& args) {
    // A file, not a pipe: Wine hands a Unix child no pipe as its output.
    char dir[MAX_PATH], path[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    if (!GetTempFileNameA(dir, "xdo", 0, path)) return "";
    SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
    HANDLE file = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "";
    WaitForExit(Start(args, file));
    std::string text;
    char chunk[256];
    DWORD got;
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    while (ReadFile(file, chunk, sizeof(chunk), &got, nullptr) && got) text.append(chunk, got);
    CloseHandle(file);
    return text;
}

void MoveMouse(int x, int y) {
    Xdo("mousemove " + std::to_string(x) + " " + std::to_string(y));
    POINT p = {x, y};
    HWND under = WindowFromPoint(p);
    // Elsewhere no window of this thread hears of the move.
    if (GetCapture() || (under && GetWindowThreadProcessId(under, nullptr) == GetCurrentThreadId()))
        WaitForPointerSeen(x, y);
}

// The button as this thread's messages have it so far.
static bool LeftButtonDown() { return GetKeyState(VK_LBUTTON) < 0; }

void MouseDown() {
    // A press soon after the last one at the same place is the second half
    // of a double click (WM_LBUTTONDBLCLK): each press here is one of its own.
    static DWORD lastPress = GetTickCount() - GetDoubleClickTime() - 1;
    WaitUntil([] { return GetTickCount() - lastPress > GetDoubleClickTime(); });
    // Under load Wine can lose a press, as it loses keys: press again until
    // this thread took one.
    for (int tries = 0; tries < 3; ++tries) {
        Xdo("mousedown 1");
        if (WaitUntil(LeftButtonDown, 5000)) break;
        fprintf(stderr, "the press did not arrive: pressing again\n");
        Xdo("mouseup 1");
    }
    lastPress = GetTickCount();
}

void MouseUp() {
    Xdo("mouseup 1");
    WaitUntil([] { return !LeftButtonDown(); });
}

namespace {
struct Drag {
    HWND moved;
    int x, y;
};

HWND MoveLoopCapture(HWND window) {
    GUITHREADINFO info = {sizeof(info)};
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndCapture;
}

DWORD WINAPI DragSteps(void* param) {
    const Drag& d = *(const Drag*)param;
    RECT start;
    GetWindowRect(d.moved, &start);
    auto to = [&](int dx, int dy) {
        Xdo("mousemove " + std::to_string(d.x + dx) + " " + std::to_string(d.y + dy));
        WaitUntil([&] {
            RECT now;
            GetWindowRect(d.moved, &now);
            return now.left == start.left + dx && now.top == start.top + dy;
        });
    };
    Xdo("mousemove " + std::to_string(d.x) + " " + std::to_string(d.y));
    // Under load Wine can lose the first press on a window it has just shown,
    // as it loses keys: press again until the move loop holds the mouse.
    for (int tries = 0; tries < 3; ++tries) {
        Xdo("mousedown 1");
        if (WaitUntil([&] { return MoveLoopCapture(d.moved) != nullptr; }, 5000)) break;
        fprintf(stderr, "the press started no move loop: pressing again\n");
        Xdo("mouseup 1");
    }
    to(20, 10);
    to(60, 40);
    Xdo("mouseup 1");
    WaitUntil([&] { return MoveLoopCapture(d.moved) == nullptr; });
    return 0;
}
}  // namespace

void DragWindow(HWND moved, int x, int y) {
    Drag d = {moved, x, y};
    if (GetWindowThreadProcessId(moved, nullptr) != GetCurrentThreadId()) {
        DragSteps(&d);
        return;
    }
    HANDLE steps = CreateThread(nullptr, 0, DragSteps, &d, 0, nullptr);
    if (!steps) return;
    WaitUntil([&] { return WaitForSingleObject(steps, 0) == WAIT_OBJECT_0; }, 120000);
    WaitForSingleObject(steps, INFINITE);
    CloseHandle(steps);
}

bool HasKeyboardFocus(HWND top) {
    // The X window Wine made for it.
    unsigned long id = (unsigned long)(ULONG_PTR)GetPropA(top, "__wine_x11_whole_window");
    if (!id || GetForegroundWindow() != top) return false;
    // Nothing printed: no window has the X focus, and keys go to the window
    // under the pointer, which Wine hands to its own focus.
    std::string focus = XdoOutput("getwindowfocus");
    return focus.empty() || strtoul(focus.c_str(), nullptr, 10) == id;
}

POINT WindowCentre(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    return p;
}
