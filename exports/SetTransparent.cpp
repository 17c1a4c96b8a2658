// The export that makes a static text, check box or radio button draw over
// what lies beneath it, in the author's colour.
#include "controls/SkinCheck.h"
#include "core/ColorText.h"
#include "core/SkinWork.h"
#include "core/WindowHandle.h"
#include "plugin/Preamble.h"
#include "plugin/Stack.h"

POMEREL_EXPORT SetTransparent(POMEREL_EXPORT_PARAMS) {
    (void)hwndParent;
    Preamble(stringSize, variables, stackTop, extra);
    HWND window = (HWND)(INT_PTR)PopInt();
    PluginChar text[128] = {0};
    PopStringN(text, TEXT_ROOM(text));
    COLORREF color = 0;
    bool done = false;
    // Resolved once: a short value names the same window all along.
    window = FullWindowHandle(window);
    // Made transparent before (with or without a strip): a new colour.
    // Another kind of skin stays as it is.
    if (IsWindow(window) && ParseColorText(text, &color))
        done = ChangeOrMakeSkin<SkinTransparent>(
            window,
            [&](SkinTransparent* skin) {
                skin->SetColor(color);
                return true;
            },
            [&](SkinTransparent* skin) { return skin->Attach(window, color); }, SkinCheck::TypeName);
    PushString(done ? PLUGIN_TEXT("sucess") : PLUGIN_TEXT("error"));
}
