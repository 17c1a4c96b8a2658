#include "core/SkinRelease.h"
#include <new>
#include "core/ControlRegistry.h"
#include "core/SkinWindow.h"
#include "core/WindowCalls.h"
#include "core/WindowThread.h"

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
        if (RemoveSkinWindow(hwnd, object) && object) RetireSkinWindow(object);
        return;
    }
    if (object->IsKind(ForwardTag)) return;
    SkinWindow* pass = new (std::nothrow) SkinWindow();
    // Without it the skin must stay: the window's messages still need a way on.
    if (!pass) return;
    pass->BecomeForward();
    pass->hwnd = hwnd;
    pass->prevWndProc = object->prevWndProc;
    if (!RegisterSkinWindow(hwnd, pass)) {
        delete pass;
        return;
    }
    RetireSkinWindow(object);
}

}  // namespace

void ReleaseSkinWindows() {
    // One wait for the whole walk: a thread that does not answer costs it
    // once, and its other windows are not asked again. A thread first met
    // after it still gets a moment, so that a silent thread earlier in the
    // walk does not keep the skins of one that answers.
    DWORD deadline = GetTickCount() + 5000;
    DWORD silent[8];
    int silentCount = 0;
    Release release;
    // From the smallest handle up; the lock is held for each step of the walk
    // only, never while a window is released.
    for (UINT_PTR from = 0; NextSkinWindow(from, &release.hwnd, &release.object);
         from = (UINT_PTR)release.hwnd + 1) {
        DWORD owner = GetWindowThreadProcessId(release.hwnd, nullptr);
        bool skip = false;
        for (int i = 0; i < silentCount; ++i) skip |= silent[i] == owner;
        DWORD by = deadline;
        if ((LONG)(by - GetTickCount()) < 100) by = GetTickCount() + 100;
        bool ran = !skip && RunOnWindowThreadBy(release.hwnd, ReleaseOne, &release, by);
        // A window that is gone has no thread: its entry goes from here.
        if (!ran && !IsWindow(release.hwnd)) {
            ReleaseOne(&release);
            ran = true;
        }
        if (!ran && !skip && silentCount < 8) silent[silentCount++] = owner;
        if ((UINT_PTR)release.hwnd == ~(UINT_PTR)0) break;
    }
}
