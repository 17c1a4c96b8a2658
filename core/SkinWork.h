// The work of every export that skins a window, in one place that keeps the
// thread rule (core/WindowThread.h) and the lifetime rule (SkinHold): the
// window's skin is changed on its window's thread, held meanwhile, so that
// a window destroyed by anything the change sends or paints takes its
// object only when the change is done; a new skin shows at once.
#pragma once
#include <new>
#include "core/SkinWindow.h"
#include "plugin/GdiplusLife.h"

// Runs `work(skin)` where the thread rule puts it: with the window's skin,
// held, on its window's thread, or with null for a window without one (on
// this thread, then). False when it did not run, or `work` answered false.
[[nodiscard]] bool WithWindowSkin(HWND window, bool (*work)(SkinWindow* skin, void* context), void* context);
template <class Work>
[[nodiscard]] bool WithWindowSkin(HWND window, Work& work) {
    return WithWindowSkin(window, [](SkinWindow* skin, void* context) { return (*(Work*)context)(skin); }, &work);
}

// Repaints a window that has just got its skin, whichever thread it runs
// on: a visible one shows nothing new until something repaints it. Sends
// nothing.
void ShowNewSkin(HWND window);

// The shape the exports share: a window skinned by `Skin` (or by `alsoKind`,
// a class derived from it) gets `change(skin)`; a window without a skin gets
// a new Skin, handed to `attach(skin)` and deleted when that fails. A window
// of another kind keeps its skin: false.
template <class Skin, class Change, class Attach>
[[nodiscard]] bool ChangeOrMakeSkin(HWND window, Change change, Attach attach, const char* alsoKind = nullptr) {
    auto work = [&](SkinWindow* held) -> bool {
        if (held) {
            if (!held->IsKind(Skin::TypeName) && !(alsoKind && held->IsKind(alsoKind))) return false;
            return change(static_cast<Skin*>(held));
        }
        Skin* skin = new (std::nothrow) Skin();
        if (!skin) return false;
        // Counted first (SkinObjectsAlive): an end of the run on another
        // thread meanwhile leaves GDI+ running for it, or it starts again.
        StartGdiplus();
        // Never registered: nobody else would free it.
        if (!attach(skin)) {
            delete skin;
            return false;
        }
        // From here on the window's thread owns it.
        ShowNewSkin(window);
        return true;
    };
    return WithWindowSkin(window, work);
}
