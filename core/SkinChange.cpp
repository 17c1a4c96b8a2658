#include "core/SkinChange.h"
#include "core/ColorText.h"
#include "core/WindowHandle.h"
#include "core/WindowThread.h"

namespace {

struct Change {
    HWND window;
    const char* kind;
    SkinChangeWork work;
    void* context;
};

struct ColorChange {
    SkinColorWork work;
    PoppedColors* colors;
};

void ChangeColors(SkinWindow* skin, void* context) {
    ColorChange& change = *(ColorChange*)context;
    change.work(skin, change.colors->texts);
}

void ChangeHeldSkin(void* context) {
    Change& change = *(Change*)context;
    SkinWindow* held = FindSkin(change.window);
    if (held && held->IsKind(change.kind)) change.work(held, change.context);
}

}  // namespace

void ChangeSkin(HWND window, const char* kind, SkinChangeWork work, void* context) {
    // Resolved once: a short value names the same window all along.
    window = FullWindowHandle(window);
    if (!window || !IsWindow(window)) return;
    Change change = {window, kind, work, context};
    RunSkinWork(window, ChangeHeldSkin, &change);
}

void ChangeSkinColors(const char* kind, int count, SkinColorWork work) {
    HWND window = (HWND)(INT_PTR)PopInt();
    PoppedColors colors(count);
    ColorChange change = {work, &colors};
    ChangeSkin(window, kind, ChangeColors, &change);
}
