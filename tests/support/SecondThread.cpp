#include "support/SecondThread.h"

namespace {
DWORD WINAPI Run(void* work) {
    (*(std::function<void()>*)work)();
    return 0;
}
}  // namespace

void DispatchWaiting() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

bool RunOnSecondThread(const std::function<void()>& work, const std::function<void()>& eachTurn, DWORD limitMs) {
    // On the heap: a thread that overran the limit still reads it.
    std::function<void()>* copy = new std::function<void()>(work);
    HANDLE thread = CreateThread(nullptr, 0, Run, copy, 0, nullptr);
    if (!thread) {
        delete copy;
        return false;
    }
    DWORD start = GetTickCount();
    bool ended = false;
    for (;;) {
        if (eachTurn) eachTurn();
        // Without a turn of its own this thread only wakes for messages.
        DWORD wait = eachTurn ? 0 : 50;
        // Asked apart: with input waiting, Wine's MsgWaitForMultipleObjects
        // answers the input first and never the ended thread.
        if (WaitForSingleObject(thread, 0) == WAIT_OBJECT_0) {
            ended = true;
            break;
        }
        MsgWaitForMultipleObjects(1, &thread, FALSE, wait, QS_ALLINPUT);
        DispatchWaiting();
        if (GetTickCount() - start > limitMs) break;
    }
    CloseHandle(thread);
    if (ended) delete copy;
    return ended;
}
