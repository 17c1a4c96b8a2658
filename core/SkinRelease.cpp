#include "core/SkinRelease.h"
#include <new>
#include "core/ControlRegistry.h"
#include "core/SkinWindow.h"
#include "core/WindowCalls.h"
#include "core/WindowThread.h"

const char* const ForwardTag = "Forward";

namespace {

struct Release {
    HWND hwnd;
    SkinWindow* object;  // the one the walk met: a newer one is left alone
};

// On the window's thread.
void ReleaseOne(void* context) {
    Release& release = *(Release*)context;
    HWND hwnd = release.hwnd;
    SkinWindow* object = release.object;
    SkinWindow* held;
    if (!LookUpSkinWindow(hwnd, &held) || held != object) return;
    if (!object || !IsWindow(hwnd) || HasSkinProcedure(hwnd)) {
        if (object && IsWindow(hwnd)) SetWindowProcedure(hwnd, object->prevWndProc);
        if (RemoveSkinWindow(hwnd, object) && object) RetireSkinWindow(object, true);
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
    RetireSkinWindow(object, true);
}

}  // namespace

void ReleaseSkinWindows() {
    Release release;
    // From the smallest handle up; the lock is held for each step of the walk
    // only, never while a window is released.
    for (UINT_PTR from = 0; NextSkinWindow(from, &release.hwnd, &release.object);
         from = (UINT_PTR)release.hwnd + 1) {
        // A window that is gone has no thread: its entry goes from here.
        if (!RunOnWindowThread(release.hwnd, ReleaseOne, &release) && !IsWindow(release.hwnd))
            ReleaseOne(&release);
        if ((UINT_PTR)release.hwnd == ~(UINT_PTR)0) break;
    }
}
