// The export that paints a progress bar from two image files.
#include "controls/SkinProgress.h"
#include "core/WindowHandle.h"
#include "plugin/Preamble.h"
#include "plugin/Stack.h"

POMEREL_EXPORT SetProgressSkin(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    HWND window = (HWND)(INT_PTR)PopInt();
    if (!window || !IsWindow(window)) return;
    PluginChar fill[PathRoom] = {0};
    PluginChar background[PathRoom] = {0};
    PopStringN(fill, TEXT_ROOM(fill));
    PopStringN(background, TEXT_ROOM(background));
    // Resolved once: a short value names the same window all along.
    ProgressJob job = {FullWindowHandle(window), background, fill};
    if (job.window) SkinProgressBar(job);
}
