#include "core/SkinRelease.h"
#include <new>
#include "core/ControlRegistry.h"
#include "core/SkinWindow.h"
#include "core/WindowCalls.h"

namespace {

// What is left of a skin whose window was subclassed again by someone else:
// that procedure hands its messages to UIWndProc, and they go on to the
// procedure the window had before the skin. Deleted with its window.
class PassOn : public SkinWindow {
public:
    static const char* const TypeName;
    PassOn(HWND window, WNDPROC previous) : SkinWindow(1) {
        typeName = TypeName;
        hwnd = window;
        prevWndProc = previous;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        return Forward(message, wParam, lParam);
    }
};

const char* const PassOn::TypeName = "Forward";

UINT g_releaseMessage = 0;

}  // namespace

UINT ReleaseMessage() { return g_releaseMessage; }

void ReleaseSkinWindow(HWND hwnd, SkinWindow* object) {
    if (!object || !IsWindow(hwnd)) {
        if (RemoveSkinWindow(hwnd, object)) delete object;
        return;
    }
    if (HasSkinProcedure(hwnd)) {
        SetWindowProcedure(hwnd, object->prevWndProc);
        if (RemoveSkinWindow(hwnd, object)) delete object;
        return;
    }
    if (object->IsKind(PassOn::TypeName)) return;
    PassOn* pass = new (std::nothrow) PassOn(hwnd, object->prevWndProc);
    // Without it the skin must stay: the window's messages still need a way on.
    if (!pass) return;
    RegisterSkinWindow(hwnd, pass);
    delete object;
}

void ReleaseSkinWindows() {
    if (!g_releaseMessage) g_releaseMessage = RegisterWindowMessageA("PomerelReleaseSkin");
    HWND hwnd;
    SkinWindow* object;
    // From the smallest handle up; the lock is held for each step of the walk
    // only, never while a window is released.
    for (UINT_PTR from = 0; NextSkinWindow(from, &hwnd, &object); from = (UINT_PTR)hwnd + 1) {
        DWORD owner = IsWindow(hwnd) ? GetWindowThreadProcessId(hwnd, nullptr) : 0;
        if (owner && owner != GetCurrentThreadId() && g_releaseMessage) {
            // The window thread pumps sent messages whenever it waits, as the
            // installer's own calls from its install thread rely on.
            DWORD_PTR answer;
            SendMessageTimeoutA(hwnd, g_releaseMessage, 0, (LPARAM)object, SMTO_NORMAL, 5000, &answer);
        } else {
            ReleaseSkinWindow(hwnd, object);
        }
        if ((UINT_PTR)hwnd == ~(UINT_PTR)0) break;
    }
}
