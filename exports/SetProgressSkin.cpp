// The export that paints a progress bar from two image files.
#include "controls/SkinProgress.h"
#include "core/WindowThread.h"
#include "core/WindowHandle.h"
#include "plugin/Preamble.h"
#include "plugin/Stack.h"

POMEREL_EXPORT SetProgressSkin(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    HWND window = (HWND)(INT_PTR)PopInt();
    if (!window || !IsWindow(window)) return;
    PluginChar fill[1024] = {0};
    PluginChar background[1024] = {0};
    PopStringN(fill, TEXT_ROOM(fill));
    PopStringN(background, TEXT_ROOM(background));
    ProgressJob job = {FullWindowHandle(window), background, fill};
    if (job.window) RunSkinWork(job.window, SkinProgressBar, &job);
}
