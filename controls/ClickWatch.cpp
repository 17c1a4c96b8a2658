#include "controls/ClickWatch.h"

namespace {

// Each thread's innermost watch. The slot is the library's for its life.
struct WatchSlot {
    DWORD index;
    WatchSlot() : index(TlsAlloc()) {}
    ~WatchSlot() {
        if (index != TLS_OUT_OF_INDEXES) TlsFree(index);
    }
} g_slot;

ClickWatch* Innermost() { return g_slot.index == TLS_OUT_OF_INDEXES ? nullptr : (ClickWatch*)TlsGetValue(g_slot.index); }

}  // namespace

// Sees every message sent on the thread while a watch runs; a click notice
// goes to the innermost watch of its button, and only one a watch: a parent
// that passes the notice on to itself again is not a second click.
LRESULT CALLBACK NoticeClicks(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        const CWPSTRUCT* sent = (const CWPSTRUCT*)lParam;
        if (sent->message == WM_COMMAND && HIWORD(sent->wParam) == BN_CLICKED && sent->lParam)
            for (ClickWatch* watch = Innermost(); watch; watch = watch->outer)
                if (watch->button == (HWND)sent->lParam && watch->parent == sent->hwnd) {
                    watch->clicked = true;
                    break;
                }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

ClickWatch::ClickWatch(HWND button_)
    : button(button_), parent(GetParent(button_)), clicked(false), outer(Innermost()), hook(nullptr) {
    if (g_slot.index == TLS_OUT_OF_INDEXES) return;
    if (!outer) hook = SetWindowsHookExA(WH_CALLWNDPROC, NoticeClicks, nullptr, GetCurrentThreadId());
    TlsSetValue(g_slot.index, this);
}

ClickWatch::~ClickWatch() {
    if (g_slot.index == TLS_OUT_OF_INDEXES) return;
    TlsSetValue(g_slot.index, outer);
    if (hook) UnhookWindowsHookEx(hook);
}
