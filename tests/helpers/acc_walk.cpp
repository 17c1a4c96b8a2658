// The tests' screen reader, a client in a process of its own as a real one is:
//   acc_walk.exe walk TITLE_PREFIX OUTFILE
//     one UTF-8 line per window, the top-level window first and its
//     descendants in order: depth|class|id|visible|name|role|state|value|action
//     (AccessibleObjectFromWindow, OBJID_CLIENT; state bits in hex)
//   acc_walk.exe act TITLE_PREFIX ID
//     accDoDefaultAction on the first descendant with that control id
//   acc_walk.exe events MILLISECONDS OUTFILE
//     records alert, name and value changes raised by other processes
//     (out-of-context WinEvents): event|class|id|object|child|value, each
//     line written as it comes
// Exit code 0 on success, 1 when no window or object answered.
#include <windows.h>
#include <oleacc.h>
#include <stdio.h>
#include <wchar.h>
#include <string>
#include "support/AccessibleRead.h"

static const WCHAR* g_prefix;
static HWND g_found;
static FILE* g_out;

static BOOL CALLBACK FindTop(HWND window, LPARAM) {
    WCHAR title[256] = {0};
    GetWindowTextW(window, title, 256);
    if (IsWindowVisible(window) && !wcsncmp(title, g_prefix, wcslen(g_prefix))) {
        g_found = window;
        return FALSE;
    }
    return TRUE;
}

static HWND Top(const WCHAR* prefix) {
    g_prefix = prefix;
    g_found = nullptr;
    EnumWindows(FindTop, 0);
    return g_found;
}

static std::string ClassOf(HWND window) {
    WCHAR cls[64] = {0};
    GetClassNameW(window, cls, 64);
    return Utf8(cls);
}

static void Walk(HWND window, int depth) {
    fprintf(g_out, "%d|%s|%d|%d|%s\n", depth, ClassOf(window).c_str(), GetDlgCtrlID(window),
            IsWindowVisible(window) ? 1 : 0, DescribeAccessible(ReadAccessible(window)).c_str());
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) Walk(child, depth + 1);
}

static HWND FindId(HWND window, int id) {
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetDlgCtrlID(child) == id && IsWindowVisible(child)) return child;
        if (HWND inner = FindId(child, id)) return inner;
    }
    return nullptr;
}

static void CALLBACK OnEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (event != EVENT_SYSTEM_ALERT && event != EVENT_OBJECT_NAMECHANGE && event != EVENT_OBJECT_VALUECHANGE) return;
    std::string value;
    if (event == EVENT_OBJECT_VALUECHANGE && window && object == OBJID_CLIENT)
        value = Utf8(ReadAccessible(window).value);
    fprintf(g_out, "%04lx|%s|%d|%ld|%ld|%s\n", event, window ? ClassOf(window).c_str() : "",
            window ? GetDlgCtrlID(window) : 0, object, child, value.c_str());
    fflush(g_out);
}

int wmain(int argc, wchar_t** argv) {
    if (argc < 4) return 2;
    CoInitialize(nullptr);
    if (!wcscmp(argv[1], L"walk")) {
        HWND top = Top(argv[2]);
        if (!top) return 1;
        g_out = _wfopen(argv[3], L"wb");
        if (!g_out) return 1;
        Walk(top, 0);
        fclose(g_out);
        return 0;
    }
    if (!wcscmp(argv[1], L"act")) {
        HWND top = Top(argv[2]);
        HWND control = top ? FindId(top, _wtoi(argv[3])) : nullptr;
        return control && SUCCEEDED(DoAccessibleAction(control)) ? 0 : 1;
    }
    if (!wcscmp(argv[1], L"events")) {
        g_out = _wfopen(argv[3], L"wb");
        if (!g_out) return 1;
        HWINEVENTHOOK hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, OnEvent, 0, 0,
                                             WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
        if (!hook) return 1;
        fprintf(g_out, "ready\n");
        fflush(g_out);
        DWORD end = GetTickCount() + (DWORD)_wtoi(argv[2]);
        for (DWORD now = GetTickCount(); (LONG)(end - now) > 0; now = GetTickCount()) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, end - now, QS_ALLINPUT);
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        }
        UnhookWinEvent(hook);
        fclose(g_out);
        return 0;
    }
    return 2;
}
