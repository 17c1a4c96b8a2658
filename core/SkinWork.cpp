#include "core/SkinWork.h"
#include "core/WindowThread.h"

namespace {

struct Held {
    HWND window;
    bool (*work)(SkinWindow* skin, void* context);
    void* context;
    bool done;
};

void RunHeld(void* context) {
    Held& held = *(Held*)context;
    SkinWindow* skin = FindSkin(held.window);
    if (!skin) {
        held.done = held.work(nullptr, held.context);
        return;
    }
    // Skinned by another thread since RunSkinWork looked: that skin is its
    // window thread's, and this export loses the race.
    if (GetWindowThreadProcessId(held.window, nullptr) != GetCurrentThreadId()) return;
    SkinHold hold(skin);
    held.done = held.work(skin, held.context);
}

}  // namespace

bool WithWindowSkin(HWND window, bool (*work)(SkinWindow* skin, void* context), void* context) {
    Held held = {window, work, context, false};
    return RunSkinWork(window, RunHeld, &held) && held.done;
}

void ShowNewSkin(HWND window) {
    // With its children: transparent ones paint over the new look beneath.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}
