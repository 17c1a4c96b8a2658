// The export that turns a push button into an image button (file mode).
#include "controls/SkinButton.h"
#include "core/SkinWork.h"
#include "core/WindowHandle.h"
#include "plugin/Preamble.h"
#include "plugin/Stack.h"

POMEREL_EXPORT SetBtnSkin(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    HWND window = (HWND)(INT_PTR)PopInt();
    PluginChar path[PathRoom] = {0};
    PopStringN(path, TEXT_ROOM(path));
    // Resolved once: a short value names the same window all along.
    window = FullWindowHandle(window);
    // Only a button is re-skinned; another kind of control keeps its skin.
    if (IsWindow(window))
        (void)ChangeOrMakeSkin<SkinButton>(
            window, [&](SkinButton* button) { return button->SetImage(path); },
            [&](SkinButton* button) { return button->SetSkinFromFile(window, path) != 0; });
}
