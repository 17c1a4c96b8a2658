// A change an export makes to a window's existing skin of one kind, kept to
// the thread rule (core/WindowThread.h).
#pragma once
#include "core/SkinWindow.h"

typedef void (*SkinChangeWork)(SkinWindow* skin, void* context);

// Runs `work` with the window's skin on the window's thread when that skin
// was made by the class tagged `kind`; does nothing for any other window.
void ChangeSkin(HWND window, const char* kind, SkinChangeWork work, void* context);
