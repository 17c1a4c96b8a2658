// The export that paints a progress bar in the built-in look.
#include <new>
#include "controls/SkinProgress.h"
#include "core/ControlRegistry.h"
#include "plugin/Preamble.h"
#include "plugin/Stack.h"

POMEREL_EXPORT InitProgress(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    HWND window = (HWND)(INT_PTR)PopInt();
    if (!window || !IsWindow(window) || IsRegistered(window)) return;
    SkinProgress* bar = new (std::nothrow) SkinProgress(1);
    if (!bar) return;
    // An object whose window could not be taken over belongs to nobody.
    if (!bar->AttachDefault(window)) delete bar;
}
