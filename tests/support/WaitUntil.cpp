/*
 * Polls a condition while emptying the calling thread's message queue, so its windows can react
 * during the wait.
 */
#include "support/WaitUntil.h"
#include <windowsx.h>

bool WaitUntil(const std::function<bool()>& condition, int limitMs) {
    DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (condition()) return true;
        // Unsigned subtraction keeps the elapsed time right when the tick count wraps. The
        // condition is tested first, so even a limit of 0 gives it one check.
        int left = limitMs - (int)(GetTickCount() - start);
        if (left <= 0) return false;
        // Timers and paints wake this; a pixel or a counter changed by none
        // of them is looked at again soon.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, left < 20 ? left : 20, QS_ALLINPUT);
    }
}

bool WaitForPointerSeen(int x, int y, int limitMs) {
    return WaitUntil(
        [&] {
            // This is the position stored with the last message retrieved, not where the pointer
            // is now.
            DWORD pos = GetMessagePos();
            return GET_X_LPARAM(pos) == x && GET_Y_LPARAM(pos) == y;
        },
        limitMs);
}

static BOOL CALLBACK FindUnpainted(HWND hwnd, LPARAM pending) {
    if (!GetUpdateRect(hwnd, nullptr, FALSE)) return TRUE;
    *(bool*)pending = true;
    // One unpainted descendant settles the answer, so the enumeration stops.
    return FALSE;
}

bool Painted(HWND window) {
    bool pending = GetUpdateRect(window, nullptr, FALSE) != FALSE;
    if (!pending) EnumChildWindows(window, FindUnpainted, (LPARAM)&pending);
    return !pending;
}
