#include "core/SkinChange.h"
#include "core/ColorText.h"

void ChangeSkinColors(const char* kind, int count, SkinColorWork work) {
    HWND window = (HWND)(INT_PTR)PopInt();
    PoppedColors colors(count);
    ChangeSkin(window, kind, [&](SkinWindow* skin) { work(skin, colors.texts); });
}
