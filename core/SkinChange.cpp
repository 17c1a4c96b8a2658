#include "core/SkinChange.h"
#include "core/ColorText.h"
#include "core/SkinWork.h"

namespace {

struct ColorChange {
    SkinColorWork work;
    PoppedColors* colors;
};

void ChangeColors(SkinWindow* skin, void* context) {
    ColorChange& change = *(ColorChange*)context;
    change.work(skin, change.colors->texts);
}

}  // namespace

void ChangeSkin(HWND window, const char* kind, SkinChangeWork work, void* context) {
    if (!window || !IsWindow(window)) return;
    auto change = [&](SkinWindow* held) {
        if (held && held->IsKind(kind)) work(held, context);
        return true;
    };
    (void)WithWindowSkin(window, change);
}

void ChangeSkinColors(const char* kind, int count, SkinColorWork work) {
    HWND window = (HWND)(INT_PTR)PopInt();
    PoppedColors colors(count);
    ColorChange change = {work, &colors};
    ChangeSkin(window, kind, ChangeColors, &change);
}
