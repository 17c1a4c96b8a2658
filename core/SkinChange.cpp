#include "core/SkinChange.h"
#include "core/WindowThread.h"

namespace {

struct Change {
    HWND window;
    const char* kind;
    SkinChangeWork work;
    void* context;
};

void ChangeHeldSkin(void* context) {
    Change& change = *(Change*)context;
    SkinWindow* held = FindSkin(change.window);
    if (held && held->IsKind(change.kind)) change.work(held, change.context);
}

}  // namespace

void ChangeSkin(HWND window, const char* kind, SkinChangeWork work, void* context) {
    if (!window || !IsWindow(window)) return;
    Change change = {window, kind, work, context};
    RunSkinWork(window, ChangeHeldSkin, &change);
}
