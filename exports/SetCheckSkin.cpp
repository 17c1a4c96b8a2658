// The export that paints a check box or radio button from an image strip
// (controls/SkinCheck.h), over what lies beneath it.
#include <new>
#include "controls/SkinCheck.h"
#include "core/WindowThread.h"
#include "core/ColorText.h"
#include "core/WindowHandle.h"
#include "plugin/Preamble.h"
#include "plugin/Stack.h"

namespace {

struct Check {
    HWND window;
    const PluginChar* path;
    COLORREF color;
    bool done;
};

// On the window's thread once the window has a skin.
void SkinCheckControl(void* context) {
    Check& job = *(Check*)context;
    SkinWindow* held = FindSkin(job.window);
    if (held) {
        // Only a strip is replaced; a control made transparent without one,
        // or another kind of skin, keeps what it has.
        if (!held->IsKind(SkinCheck::TypeName)) return;
        SkinCheck* check = static_cast<SkinCheck*>(held);
        check->color = job.color;
        job.done = check->SetImage(job.path);
        return;
    }
    SkinCheck* check = new (std::nothrow) SkinCheck(1);
    if (!check) return;
    job.done = check->Attach(job.window, job.path, job.color);
    if (!job.done) delete check;  // never registered: nobody else would free it
}

}  // namespace

POMEREL_EXPORT SetCheckSkin(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    HWND window = (HWND)(INT_PTR)PopInt();
    PluginChar path[1024] = {0};
    PopStringN(path, TEXT_ROOM(path));
    PluginChar text[128] = {0};
    PopStringN(text, TEXT_ROOM(text));
    Check job = {FullWindowHandle(window), path, 0, false};
    if (IsWindow(job.window) && path[0] && ParseColorText(text, &job.color))
        RunSkinWork(job.window, SkinCheckControl, &job);
    PushString(job.done ? PLUGIN_TEXT("sucess") : PLUGIN_TEXT("error"));
}
