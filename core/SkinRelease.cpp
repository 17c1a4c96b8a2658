#include "core/SkinRelease.h"
#include <new>
#include "core/ControlRegistry.h"
#include "core/SkinWindow.h"
#include "core/WindowCalls.h"

namespace {

// The type tag of what is left of a skin whose window someone subclassed
// again: that procedure hands its messages to UIWndProc, and a bare
// SkinWindow passes them on to the procedure the window had before the skin.
// It is deleted with its window.
const char* const ForwardTag = "Forward";

}  // namespace

UINT g_releaseMessage = 0;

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
    if (object->IsKind(ForwardTag)) return;
    SkinWindow* pass = new (std::nothrow) SkinWindow(1);
    // Without it the skin must stay: the window's messages still need a way on.
    if (!pass) return;
    pass->typeName = ForwardTag;
    pass->hwnd = hwnd;
    pass->prevWndProc = object->prevWndProc;
    if (!RegisterSkinWindow(hwnd, pass)) {
        delete pass;
        return;
    }
    delete object;
}

void ReleaseSkinWindows() {
    if (!g_releaseMessage) g_releaseMessage = RegisterWindowMessageA("PomerelReleaseSkin");
    HWND hwnd;
    SkinWindow* object;
    // From the smallest handle up; the lock is held for each step of the walk
    // only, never while a window is released.
    for (UINT_PTR from = 0; NextSkinWindow(from, &hwnd, &object); from = (UINT_PTR)hwnd + 1) {
        DWORD owner = GetWindowThreadProcessId(hwnd, nullptr);  // 0 for a window that is gone
        if (owner && owner != GetCurrentThreadId()) {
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
