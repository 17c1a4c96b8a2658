// The export that paints a progress bar in the built-in look.
#include "controls/SkinProgress.h"
#include "core/WindowHandle.h"
#include "plugin/Preamble.h"
#include "plugin/Stack.h"

POMEREL_EXPORT InitProgress(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    HWND window = (HWND)(INT_PTR)PopInt();
    if (!window || !IsWindow(window)) return;
    // Resolved once: a short value names the same window all along.
    ProgressJob job = {FullWindowHandle(window), nullptr, nullptr};
    if (job.window) SkinProgressBar(job);
}
