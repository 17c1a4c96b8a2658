// The export that makes a static text, check box or radio button draw over
// what lies beneath it, in the author's colour.
#include <new>
#include "controls/SkinCheck.h"
#include "core/WindowThread.h"
#include "core/ColorText.h"
#include "core/WindowHandle.h"
#include "plugin/Preamble.h"
#include "plugin/Stack.h"

namespace {

struct Clear {
    HWND window;
    COLORREF color;
    bool done;
};

// On the window's thread once the window has a skin.
void SkinClearControl(void* context) {
    Clear& job = *(Clear*)context;
    SkinWindow* held = FindSkin(job.window);
    if (held) {
        // Made transparent before (with or without a strip): a new colour.
        // Another kind of skin stays as it is.
        bool clear = held->IsKind(SkinTransparent::TypeName) || held->IsKind(SkinCheck::TypeName);
        if (clear) static_cast<SkinTransparent*>(held)->SetColor(job.color);
        job.done = clear;
        return;
    }
    SkinTransparent* skin = new (std::nothrow) SkinTransparent(1);
    if (!skin) return;
    job.done = skin->Attach(job.window, job.color);
    if (!job.done) delete skin;  // never registered: nobody else would free it
}

}  // namespace

POMEREL_EXPORT SetTransparent(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    HWND window = (HWND)(INT_PTR)PopInt();
    PluginChar text[128] = {0};
    PopStringN(text, TEXT_ROOM(text));
    Clear job = {FullWindowHandle(window), 0, false};
    if (IsWindow(job.window) && ParseColorText(text, &job.color)) RunSkinWork(job.window, SkinClearControl, &job);
    PushString(job.done ? PLUGIN_TEXT("sucess") : PLUGIN_TEXT("error"));
}
