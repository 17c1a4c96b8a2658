// The export that gives an installer window its background.
#include "controls/SkinBackground.h"
#include "core/SkinWork.h"
#include "core/WindowHandle.h"
#include "plugin/Globals.h"
#include "plugin/Preamble.h"
#include "plugin/Stack.h"

POMEREL_EXPORT InitBkSkin(POMEREL_EXPORT_PARAMS) {
    g_hwndParent = hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    PluginChar path[PathRoom] = {0};
    HWND window = (HWND)(INT_PTR)PopInt();
    if (!window) {
        PushString(PLUGIN_TEXT("error"));
        return;
    }
    PopStringN(path, TEXT_ROOM(path));
    // Scripts count on both values being taken, so the window is looked at
    // only now; a dead handle must not be reported as skinned.
    bool done = false;
    // Resolved once: a short value names the same window all along.
    window = FullWindowHandle(window);
    // Another kind of control keeps its skin. Out of memory, the old image
    // stays, and the script hears so.
    if (path[0] && IsWindow(window))
        done = ChangeOrMakeSkin<SkinBackground>(
            window, [&](SkinBackground* skin) { return skin->SetImage(path); },
            [&](SkinBackground* skin) { return skin->Attach(window, path); });
    PushString(done ? PLUGIN_TEXT("sucess") : PLUGIN_TEXT("error"));
}
