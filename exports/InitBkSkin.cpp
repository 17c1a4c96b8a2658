// The export that gives an installer window its background.
#include <new>
#include "controls/DialogSkin.h"
#include "core/ControlRegistry.h"
#include "plugin/Globals.h"
#include "plugin/Preamble.h"
#include "plugin/Stack.h"

POMEREL_EXPORT InitBkSkin(POMEREL_EXPORT_PARAMS) {
    g_hwndParent = hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    PluginChar path[260] = {0};
    HWND window = (HWND)(INT_PTR)PopInt();
    if (!window) {
        PushString(PLUGIN_TEXT("error"));
        return;
    }
    PopStringN(path, TEXT_ROOM(path));
    // Scripts count on both values being taken, so the window is looked at
    // only now; a dead handle must not be reported as skinned.
    if (!path[0] || !IsWindow(window)) {
        PushString(PLUGIN_TEXT("error"));
        return;
    }
    if (IsRegistered(window)) {
        // Attaching twice would make UIWndProc its own previous procedure.
        SkinWindow* held = FindSkinWindow(window);
        if (!held || !held->IsKind(DialogSkin::TypeName)) {
            PushString(PLUGIN_TEXT("error"));
            return;
        }
        // Out of memory: the old image stays, and the script hears so.
        bool changed = static_cast<DialogSkin*>(held)->imagePath.Set(path);
        PushString(changed ? PLUGIN_TEXT("sucess") : PLUGIN_TEXT("error"));
        return;
    }
    DialogSkin* skin = new (std::nothrow) DialogSkin(1);
    if (!skin) {
        PushString(PLUGIN_TEXT("error"));
        return;
    }
    if (!skin->Attach(window, path)) {
        delete skin;
        PushString(PLUGIN_TEXT("error"));
        return;
    }
    PushString(PLUGIN_TEXT("sucess"));
}
