// The export that turns a push button into an image button (file mode).
#include <new>
#include "controls/SkinButton.h"
#include "core/WindowThread.h"
#include "core/WindowHandle.h"
#include "plugin/Preamble.h"
#include "plugin/Stack.h"

namespace {

struct Button {
    HWND window;
    const PluginChar* path;
};

// On the window's thread once the window has a skin.
void SkinPushButton(void* context) {
    Button& job = *(Button*)context;
    SkinWindow* held = FindSkin(job.window);
    if (held) {
        // Only a button is re-skinned; another kind of control keeps its skin.
        if (held->IsKind(SkinButton::TypeName)) static_cast<SkinButton*>(held)->SetImage(job.path);
        return;
    }
    SkinButton* button = new (std::nothrow) SkinButton(1);
    if (!button) return;
    // Never registered, so nothing else would ever release it.
    if (!button->SetSkinFromFile(job.window, job.path)) delete button;
}

}  // namespace

POMEREL_EXPORT SetBtnSkin(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    HWND window = (HWND)(INT_PTR)PopInt();
    PluginChar path[1024] = {0};
    PopStringN(path, TEXT_ROOM(path));
    Button job = {FullWindowHandle(window), path};
    if (IsWindow(job.window)) RunSkinWork(job.window, SkinPushButton, &job);
}
