#include "support/Xdo.h"
#include <vector>

static HANDLE Start(const std::string& args) {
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
    PROCESS_INFORMATION pi = {};
    BOOL started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
    if (null != INVALID_HANDLE_VALUE) CloseHandle(null);
    if (!started) return nullptr;
    // Wine starts a Unix program with no process handle (null) and stack
    // bytes for the thread handle (measured): closing that would close
    // whichever handle of this process has the value (the standard output,
    // an image file GDI+ is reading). Callers get null and cannot wait.
    if (pi.hProcess) CloseHandle(pi.hThread);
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

void Xdo(const std::string& args, int settleMs) {
    HANDLE process = Start(args);
    if (process) {
        while (MsgWaitForMultipleObjects(1, &process, FALSE, 10000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1)
            PumpFor(0);
        CloseHandle(process);
    }
    PumpFor(settleMs);
}

HANDLE XdoAsync(const std::string& args) { return Start(args); }

void MoveMouse(int x, int y) { Xdo("mousemove " + std::to_string(x) + " " + std::to_string(y)); }

POINT WindowCentre(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    return p;
}
