// A change an export makes to a window's existing skin of one kind, kept to
// the thread and lifetime rules (core/SkinWork.h).
#pragma once
#include "core/SkinWork.h"
#include "core/WindowHandle.h"
#include "plugin/Stack.h"

// Runs `change(skin)` with the window's skin, held, on the window's thread
// when that skin was made by the class tagged `kind`; does nothing for any
// other window.
template <class Change>
void ChangeSkin(HWND window, const char* kind, Change change) {
    // Resolved once: a short value names the same window all along.
    window = FullWindowHandle(window);
    if (!window || !IsWindow(window)) return;
    auto work = [&](SkinWindow* held) {
        if (held && held->IsKind(kind)) change(held);
        return true;
    };
    (void)WithWindowSkin(window, work);
}

typedef void (*SkinColorWork)(SkinWindow* skin, const PluginChar* const colors[]);
// An export's whole work on the stack: takes a window handle and `count`
// colour texts off it (always all of them), then runs `work` with them as
// ChangeSkin does.
void ChangeSkinColors(const char* kind, int count, SkinColorWork work);
