#include "controls/ClickNotice.h"
#include "core/Lock.h"

namespace {

// The threads with watches under way, under RegistryLock. Few threads ever
// own windows: the installer has one.
struct ThreadWatch {
    DWORD thread;
    HHOOK hook;   // null once it has seen its notice
    int watches;  // WatchClicks not yet matched
    ClickNoticed noticed;
};
ThreadWatch g_watches[8];

// Under the lock.
ThreadWatch* Find(DWORD thread) {
    for (ThreadWatch& slot : g_watches)
        if (slot.watches && slot.thread == thread) return &slot;
    return nullptr;
}

void EndHook(DWORD thread) {
    HHOOK hook = nullptr;
    {
        Locked locked(RegistryLock);
        if (ThreadWatch* slot = Find(thread)) {
            hook = slot->hook;
            slot->hook = nullptr;
        }
    }
    if (hook) UnhookWindowsHookEx(hook);
}

// Before the notice reaches its window. The button only notes it: its
// function runs once the click is over (SkinButton), without the hook.
LRESULT CALLBACK SeeNotice(int code, WPARAM wParam, LPARAM lParam) {
    LRESULT next = CallNextHookEx(nullptr, code, wParam, lParam);
    const CWPSTRUCT* sent = (const CWPSTRUCT*)lParam;
    if (code != HC_ACTION || sent->message != WM_COMMAND || HIWORD(sent->wParam) != BN_CLICKED || !sent->lParam)
        return next;
    HWND button = (HWND)sent->lParam;
    DWORD thread = GetCurrentThreadId();
    if (GetWindowThreadProcessId(button, nullptr) != thread) return next;
    ClickNoticed noticed = nullptr;
    {
        Locked locked(RegistryLock);
        if (ThreadWatch* slot = Find(thread)) noticed = slot->noticed;
    }
    if (noticed && noticed(button)) EndHook(thread);
    return next;
}

}  // namespace

void WatchClicks(ClickNoticed noticed) {
    DWORD thread = GetCurrentThreadId();
    bool hook = false;
    {
        Locked locked(RegistryLock);
        ThreadWatch* slot = Find(thread);
        for (ThreadWatch& free : g_watches)
            if (!slot && !free.watches) slot = &free;
        if (!slot) return;  // no room: this click runs nothing
        if (!slot->watches) *slot = {thread, nullptr, 0, noticed};
        ++slot->watches;
        hook = !slot->hook;
    }
    if (!hook) return;
    HHOOK made = SetWindowsHookExA(WH_CALLWNDPROC, SeeNotice, nullptr, thread);
    {
        Locked locked(RegistryLock);
        ThreadWatch* slot = Find(thread);
        if (slot && !slot->hook) {
            slot->hook = made;
            return;
        }
    }
    if (made) UnhookWindowsHookEx(made);
}

void UnwatchClicks(DWORD thread) {
    HHOOK last = nullptr;
    {
        Locked locked(RegistryLock);
        ThreadWatch* slot = Find(thread);
        if (!slot) return;
        if (--slot->watches == 0) {
            last = slot->hook;
            *slot = {0, nullptr, 0, nullptr};
        }
    }
    if (last) UnhookWindowsHookEx(last);
}

UINT EndClickWatchMessage() {
    // Registering twice gives the same number: no lock needed.
    static UINT message = 0;
    if (!message) message = RegisterWindowMessageA("PomerelEndClickWatch");
    return message;
}
