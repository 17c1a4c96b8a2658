// The export that turns a push button into an image button (file mode).
#include <new>
#include "controls/SkinButton.h"
#include "core/ControlRegistry.h"
#include "plugin/Preamble.h"
#include "plugin/Stack.h"

POMEREL_EXPORT SetBtnSkin(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    HWND window = (HWND)(INT_PTR)PopInt();
    PluginChar path[1024] = {0};
    PopStringN(path, TEXT_ROOM(path));
    if (IsRegistered(window)) {
        // Only a button is re-skinned; another kind of control keeps its window.
        SkinWindow* held = FindSkinWindow(window);
        if (held && held->IsKind(SkinButton::TypeName))
            static_cast<SkinButton*>(held)->SetSkinFromFile(window, path, false);
        return;
    }
    SkinButton* button = new (std::nothrow) SkinButton(1);
    if (!button) return;
    // Never registered, so nothing else would ever release it.
    if (!button->SetSkinFromFile(window, path, true)) delete button;
}
