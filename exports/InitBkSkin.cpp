// The export that gives an installer window its background.
#include <new>
#include "controls/DialogSkin.h"
#include "core/WindowThread.h"
#include "core/WindowHandle.h"
#include "plugin/Globals.h"
#include "plugin/Preamble.h"
#include "plugin/Stack.h"

namespace {

struct Background {
    HWND window;
    const PluginChar* path;
    bool done;
};

// On the window's thread once the window has a skin.
void SkinBackground(void* context) {
    Background& job = *(Background*)context;
    SkinWindow* held = FindSkin(job.window);
    if (held) {
        // Another kind of control keeps its skin. Out of memory, the old
        // image stays, and the script hears so.
        job.done = held->IsKind(DialogSkin::TypeName) && static_cast<DialogSkin*>(held)->SetImage(job.path);
        return;
    }
    DialogSkin* skin = new (std::nothrow) DialogSkin(1);
    if (!skin) return;
    job.done = skin->Attach(job.window, job.path);
    if (!job.done) delete skin;
}

}  // namespace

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
    // Resolved once: a short value names the same window all along.
    Background job = {FullWindowHandle(window), path, false};
    if (path[0] && IsWindow(job.window)) RunSkinWork(job.window, SkinBackground, &job);
    PushString(job.done ? PLUGIN_TEXT("sucess") : PLUGIN_TEXT("error"));
}
