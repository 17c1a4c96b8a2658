// The export that paints a progress bar from two image files.
#include <new>
#include "controls/SkinProgress.h"
#include "core/ControlRegistry.h"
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
    if (IsRegistered(window)) return;
    SkinProgress* bar = new (std::nothrow) SkinProgress(1);
    if (!bar) return;
    if (!bar->AttachImages(window, background, fill)) delete bar;
}
