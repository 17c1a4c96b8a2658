// The export that paints a check box or radio button from an image strip
// (controls/SkinCheck.h), over what lies beneath it.
#include "controls/SkinCheck.h"
#include "core/ColorText.h"
#include "core/SkinWork.h"
#include "core/WindowHandle.h"
#include "plugin/Preamble.h"
#include "plugin/Stack.h"

POMEREL_EXPORT SetCheckSkin(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    HWND window = (HWND)(INT_PTR)PopInt();
    PluginChar path[PathRoom] = {0};
    PopStringN(path, TEXT_ROOM(path));
    PluginChar text[128] = {0};
    PopStringN(text, TEXT_ROOM(text));
    COLORREF color = 0;
    bool done = false;
    // Resolved once: a short value names the same window all along.
    window = FullWindowHandle(window);
    // Only a strip is replaced; a control made transparent without one, or
    // another kind of skin, keeps what it has.
    if (IsWindow(window) && path[0] && ParseColorText(text, &color))
        done = ChangeOrMakeSkin<SkinCheck>(
            window,
            [&](SkinCheck* check) {
                check->color = color;
                return check->SetImage(path);
            },
            [&](SkinCheck* check) { return check->Attach(window, path, color); });
    PushString(done ? PLUGIN_TEXT("sucess") : PLUGIN_TEXT("error"));
}
