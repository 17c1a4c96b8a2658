#include "controls/ClickNotice.h"
#include "controls/SkinButton.h"
#include "core/Lock.h"

namespace {

// A hook for each thread with buttons to watch, under RegistryLock. Few
// threads ever own windows: the installer has one.
struct ThreadHook {
    DWORD thread;
    HHOOK hook;
    int buttons;
};
ThreadHook g_hooks[8];

// Runs after the parent answered a message sent to it. The parent's own
// handling may have destroyed the button (a page change): its function went
// with it. A parent that sends the notice on to another window (the
// installer's to its page) is not the button's parent there.
LRESULT CALLBACK AfterSent(int code, WPARAM wParam, LPARAM lParam) {
    LRESULT next = CallNextHookEx(nullptr, code, wParam, lParam);
    const CWPRETSTRUCT* sent = (const CWPRETSTRUCT*)lParam;
    if (code != HC_ACTION || sent->message != WM_COMMAND || HIWORD(sent->wParam) != BN_CLICKED || !sent->lParam)
        return next;
    HWND button = (HWND)sent->lParam;
    if (GetParent(button) != sent->hwnd || GetWindowThreadProcessId(button, nullptr) != GetCurrentThreadId())
        return next;
    SkinWindow* skin = FindSkin(button);
    if (!skin || !skin->IsKind(SkinButton::TypeName)) return next;
    SkinButton* skinned = static_cast<SkinButton*>(skin);
    // The function may destroy the button and its object.
    ExtraParameters* host = skinned->extra;
    int function = skinned->clickFunction;
    if (function && host && host->ExecuteCodeSegment) host->ExecuteCodeSegment(function - 1, nullptr);
    return next;
}

}  // namespace

bool WatchClicks() {
    DWORD thread = GetCurrentThreadId();
    {
        Locked locked(RegistryLock);
        for (ThreadHook& slot : g_hooks)
            if (slot.thread == thread && slot.hook) {
                ++slot.buttons;
                return true;
            }
    }
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROCRET, AfterSent, nullptr, thread);
    if (!hook) return false;
    Locked locked(RegistryLock);
    for (ThreadHook& slot : g_hooks)
        if (!slot.hook) {
            slot = {thread, hook, 1};
            return true;
        }
    UnhookWindowsHookEx(hook);
    return false;
}

void UnwatchClicks(DWORD thread) {
    HHOOK last = nullptr;
    {
        Locked locked(RegistryLock);
        for (ThreadHook& slot : g_hooks)
            if (slot.thread == thread && slot.hook) {
                if (--slot.buttons == 0) {
                    last = slot.hook;
                    slot = {0, nullptr, 0};
                }
                break;
            }
    }
    if (last) UnhookWindowsHookEx(last);
}
