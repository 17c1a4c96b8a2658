// A change an export makes to a window's existing skin of one kind, kept to
// the thread rule (core/WindowThread.h).
#pragma once
#include "core/SkinWindow.h"
#include "plugin/Stack.h"

typedef void (*SkinChangeWork)(SkinWindow* skin, void* context);

// Runs `work` with the window's skin on the window's thread when that skin
// was made by the class tagged `kind`; does nothing for any other window.
void ChangeSkin(HWND window, const char* kind, SkinChangeWork work, void* context);

typedef void (*SkinColorWork)(SkinWindow* skin, const PluginChar* const colors[]);
// An export's whole work on the stack: takes a window handle and `count`
// colour texts off it (always all of them), then runs `work` with them as
// ChangeSkin does.
void ChangeSkinColors(const char* kind, int count, SkinColorWork work);
